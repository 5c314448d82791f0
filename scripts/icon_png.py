"""The PNG writer the icon scripts share: paints a square RGBA image from a function
of centred coordinates (x, y in -0.5..0.5, y up) with no library but zlib."""

import struct
import zlib


def png(paint, size):
    rows = []
    for j in range(size):
        row = bytearray([0])  # no filter
        for i in range(size):
            x = (i + 0.5) / size - 0.5
            y = 0.5 - (j + 0.5) / size
            row.extend(round(max(0.0, min(1.0, c)) * 255) for c in paint(x, y))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))
