"""Writes what the build derives from the export table and the design.

generate.py sources FOLDER WIDTH    the C++ and the lists of exports
generate.py add-in FOLDER           the base workbook and its VBA
"""

import sys
from pathlib import Path

import emit_boundary
import emit_design
import emit_package
import emit_stubs


def write(path, content):
    """Leaves an unchanged file alone, so that nothing is compiled again for it."""
    data = content if isinstance(content, bytes) else content.encode()
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def sources(folder, width):
    write(folder / "exports.cpp", emit_boundary.wrappers(int(width)))
    write(folder / "exports.def", emit_boundary.module_definition(int(width)))
    write(folder / "exports.tsv", emit_boundary.export_list())
    write(folder / "design.cpp", emit_design.source())


def add_in(folder):
    modules = emit_stubs.modules()
    for stale in folder.glob("*.vba"):
        if stale.stem not in modules:
            stale.unlink()
    for name, code in modules.items():
        write(folder / f"{name}.vba", code)
    write(folder / "Vorlage.xlsm", emit_package.package())


if __name__ == "__main__":
    {"sources": sources, "add-in": add_in}[sys.argv[1]](Path(sys.argv[2]), *sys.argv[3:])
