#!/usr/bin/env python3
"""Writes the BMP seeds of the picture reader's fuzz target (fuzz/corpus/fuzz_picture_reader/):
small files of the forms the BMP decoder reads (run lengths with every escape, colour masks of
every width, the OS/2 header, short colour tables, top down), of run lengths that leave the
picture or write no pixel, and of the ways a file ends early. Made here, never taken from
elsewhere. Run from anywhere: python3 fuzz/make_bmp_seeds.py"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "fuzz_picture_reader")


def colours(count):
    return [((i * 53 + 20) & 0xFF, (i * 101) & 0xFF, 255 - i) for i in range(count)]


def bmp(width, height, bits, data, compression=0, info=40, table=(), masks=(), masks_after=False):
    """A file: its header, the info header (masks in it from 52 bytes on), masks after a header of
    40 bytes, the colour table (blue, green, red, and a fourth byte but in the OS/2 form), data."""
    entry = 3 if info == 12 else 4
    offset = 14 + info + (12 if masks_after else 0) + len(table) * entry
    if info == 12:
        head = struct.pack("<IHHHH", 12, width, height & 0xFFFF, 1, bits)
    else:
        head = struct.pack("<IiiHHIIiiII", info, width, height, 1, bits, compression, len(data), 2835, 2835, 0, 0)
        fields = list(masks) + [0] * 4
        extra = b"".join(struct.pack("<I", fields[i]) for i in range(4))
        head = (head + extra + bytes(124))[:info]
    after = b"".join(struct.pack("<I", m) for m in masks[:3]) if masks_after else b""
    palette = b"".join(bytes((b, g, r)) + (b"" if info == 12 else b"\0") for (r, g, b) in table)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + head + after + palette + data


def rows(width, height, bits, pixel):
    """Uncompressed rows, bottom up, each padded to four bytes; `pixel(x, y)` gives a pixel's bytes
    (an index for 1 to 8 bits)."""
    out = b""
    stride = (width * bits + 31) // 32 * 4
    for y in reversed(range(height)):
        if bits < 8:
            row = bytearray(stride)
            for x in range(width):
                bit = x * bits
                row[bit // 8] |= pixel(x, y) << (8 - bits - bit % 8)
            out += bytes(row)
        else:
            row = b"".join(pixel(x, y) for x in range(width))
            out += row + bytes(stride - len(row))
    return out


def write(name, content):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(content)


def main():
    # Every escape of 8-bit run lengths: runs, an absolute run padded to two bytes, a jump, an early
    # end of line, a run past the row's end, the end of the picture.
    rle8 = bytes([3, 5, 0, 3, 1, 2, 3, 0, 0, 2, 2, 1, 9, 7, 0, 0, 0, 4, 8, 9, 10, 11, 2, 6, 0, 0, 4, 1, 0, 1])
    write("rle8.bmp", bmp(7, 4, 8, rle8, compression=1, table=colours(256)))
    write("rle8-top-down.bmp", bmp(7, -4, 8, rle8, compression=1, table=colours(256)))
    # 4-bit: two colours taking turns, an odd absolute run, a jump.
    rle4 = bytes([5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 2, 0x66, 0, 2, 1, 1, 3, 0xCC, 0, 1])
    write("rle4.bmp", bmp(6, 4, 4, rle4, compression=2, table=colours(16)))
    # Cut short: in a run, in an escape, in an absolute run.
    write("rle8-cut-in-a-run.bmp", bmp(7, 4, 8, rle8[:13], compression=1, table=colours(256)))
    write("rle8-cut-in-an-escape.bmp", bmp(7, 4, 8, rle8[:9], compression=1, table=colours(256)))
    write("rle4-cut-in-an-absolute-run.bmp", bmp(6, 4, 4, rle4[:6], compression=2, table=colours(16)))
    # Colour masks: 5-6-5 after a header of 40 bytes; four channels with alpha in one of 124.
    rgb565 = rows(9, 5, 16, lambda x, y: struct.pack("<H", ((x * 3) << 11) | ((y * 9) << 5) | (x + y)))
    write("bitfields-565.bmp", bmp(9, 5, 16, rgb565, compression=3, masks=(0xF800, 0x07E0, 0x001F), masks_after=True))
    argb = rows(9, 5, 32, lambda x, y: bytes((x * 20, y * 40, 200, (x * y * 7) & 0xFF)))
    write("bitfields-alpha.bmp",
          bmp(9, 5, 32, argb, compression=3, info=124, masks=(0xFF0000, 0xFF00, 0xFF, 0xFF000000)))
    write("sixteen-bits.bmp", bmp(9, 5, 16, rows(9, 5, 16, lambda x, y: struct.pack("<H", x * 1000 + y * 77))))
    # The OS/2 header, four bits a pixel; one bit a pixel stored top down.
    write("os2.bmp", bmp(11, 3, 4, rows(11, 3, 4, lambda x, y: (x + y) % 16), info=12, table=colours(16)))
    mono = rows(21, 4, 1, lambda x, y: (x // 3 + y) % 2)
    mono_top_down = b"".join(reversed([mono[i:i + 4] for i in range(0, len(mono), 4)]))
    write("mono-top-down.bmp", bmp(21, -4, 1, mono_top_down, table=colours(2)))
    # Channels narrower than eight bits: one bit of alpha, four bits a channel, 2-3-1 bits after a
    # header of 40 bytes; and two bits of alpha beside ten a colour.
    write("bitfields-1555.bmp", bmp(9, 5, 16, rows(9, 5, 16, lambda x, y: struct.pack("<H", (x * 3000 + y * 77) & 0xFFFF)),
                                    compression=3, info=108, masks=(0x7C00, 0x03E0, 0x001F, 0x8000)))
    write("bitfields-4444.bmp", bmp(9, 5, 16, rows(9, 5, 16, lambda x, y: struct.pack("<H", (x * 7001 + y * 131) & 0xFFFF)),
                                    compression=3, info=108, masks=(0x0F00, 0x00F0, 0x000F, 0xF000)))
    write("bitfields-231.bmp", bmp(9, 5, 16, rows(9, 5, 16, lambda x, y: struct.pack("<H", (x * 7 + y) & 0x3F)),
                                   compression=3, masks=(0x30, 0x0E, 0x01), masks_after=True))
    write("bitfields-10-10-10-2.bmp",
          bmp(9, 5, 32, rows(9, 5, 32, lambda x, y: struct.pack("<I", (x * 0x1234567 + y * 0x89ABCD) & 0xFFFFFFFF)),
              compression=3, info=124, masks=(0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000)))
    # Colour tables shorter than the header implies, the data starting where they end: an OS/2 one of
    # 252 colours, a Windows one of 200 whose header says none.
    indexed = rows(11, 4, 8, lambda x, y: bytes([(x * 37 + y * 101) % 256]))
    write("short-table-os2.bmp", bmp(11, 4, 8, indexed, info=12, table=colours(252)))
    write("short-table-none-said.bmp", bmp(11, 4, 8, indexed, table=colours(200)))
    # Run lengths that leave the picture: a run, an absolute run and a jump past a row's end, and a
    # jump past the top; a run once every row has ended.
    rle8_bad = bytes([9, 5, 0, 0, 1, 1, 0, 6, 1, 2, 3, 4, 5, 6, 0, 0, 2, 4, 0, 2, 9, 0, 3, 7, 0, 0,
                      0, 2, 0, 9, 1, 1, 0, 1])
    write("rle8-past-the-picture.bmp", bmp(5, 4, 8, rle8_bad, compression=1, table=colours(256)))
    write("rle8-run-above-the-top.bmp",
          bmp(3, 2, 8, bytes([3, 1, 0, 0, 3, 2, 0, 0, 2, 9, 0, 1]), compression=1, table=colours(256)))
    rle4_bad = bytes([9, 0x12, 0, 0, 1, 0x30, 0, 7, 0x45, 0x67, 0x89, 0xA0, 0, 0, 0, 2, 8, 1, 2, 0xBB, 0, 0,
                      0, 2, 1, 7, 1, 0xCC, 0, 1])
    write("rle4-past-the-picture.bmp", bmp(5, 4, 4, rle4_bad, compression=2, table=colours(16)))
    # Run lengths that write no pixel: line ends and the end of the picture; the end alone on the
    # largest picture.
    write("rle8-no-pixel.bmp", bmp(16, 16, 8, bytes([0, 0] * 5 + [0, 1]), compression=1, table=colours(256)))
    write("rle4-no-pixel-largest.bmp", bmp(8192, 8192, 4, bytes([0, 1]), compression=2, table=colours(16)))
    # Ends early: in its rows, in its colour table; a header of the largest picture and no data.
    full = rows(13, 6, 24, lambda x, y: bytes((x * 19, y * 40, (x + y) * 9)))
    write("cut-in-its-rows.bmp", bmp(13, 6, 24, full)[:-70])
    write("cut-in-its-table.bmp", bmp(5, 5, 8, bytes(40), table=colours(256))[:300])
    write("header-only-largest.bmp", bmp(8192, 8192, 32, b""))


if __name__ == "__main__":
    main()
