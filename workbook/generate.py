"""Writes everything that the build derives from the export table and the design: generate.py WIDTH FOLDER"""

import sys
from pathlib import Path

import emit_boundary
import emit_design


def write(path, content):
    """Leaves an unchanged file alone, so that nothing is compiled again for it."""
    data = content if isinstance(content, bytes) else content.encode()
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def main(width, folder):
    write(folder / "exports.cpp", emit_boundary.wrappers(width))
    write(folder / "exports.def", emit_boundary.module_definition(width))
    write(folder / "exports.tsv", emit_boundary.export_list())
    write(folder / "design.cpp", emit_design.source())


if __name__ == "__main__":
    main(int(sys.argv[1]), Path(sys.argv[2]))
