"""Saves the windows on the screen of an Xvfb as a PNG: screenshot.py XWD_FILE PNG_FILE"""

import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = b"\xff"
COLOUR_ENTRY_SIZE = 12


def read_rows(dump):
    """Rows of RGB bytes from an X window dump with four bytes to the pixel."""
    header = struct.unpack(">25I", dump[:100])
    header_size, width, height, stride, colours = (header[index] for index in (0, 4, 5, 12, 19))
    for y in range(height):
        start = header_size + colours * COLOUR_ENTRY_SIZE + y * stride
        bgrx = dump[start : start + 4 * width]
        row = bytearray(3 * width)
        row[0::3], row[1::3], row[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
        yield row


def cropped(rows):
    used = [y for y, row in enumerate(rows) if row.strip(BACKGROUND)]
    left = min(len(row) - len(row.lstrip(BACKGROUND)) for row in rows) // 3
    right = (max(len(row.rstrip(BACKGROUND)) for row in rows) + 2) // 3
    return [row[3 * left : 3 * right] for row in rows[used[0] : used[-1] + 1]]


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    eight_bit_rgb = struct.pack(">2I5B", len(rows[0]) // 3, len(rows), 8, 2, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", eight_bit_rgb) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


if __name__ == "__main__":
    source, target = map(Path, sys.argv[1:])
    target.write_bytes(png(cropped(list(read_rows(source.read_bytes())))))
