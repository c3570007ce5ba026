#!/usr/bin/env python3
"""Writes the seeds of the GIF decoder's fuzz target (fuzz/corpus/fuzz_gif_picture/): small files
of each shape the decoder reads its own way (frames smaller than their screen or reaching past it,
interlaced frames of three and four rows, colour tables missing or too short, odd graphic control
extensions, still pictures of several frames drawn one over another, animations that loop, more
blocks than a still picture is composed of, codes wider than a byte), of
the ways a file ends early, and of the sizes the target refuses. The target reads
with a side limit of 512: the large screen is that size and the frame past the limit a little more.
The LZW encoder is this script's own. Made here, never taken from elsewhere.
Run from anywhere: python3 fuzz/make_gif_seeds.py"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "fuzz_gif_picture")

# The fuzz target's side limit (fuzz_gif_picture.cpp).
SIDE_LIMIT = 512


def colours(count):
    return [((i * 67 + 7) & 0xFF, (i * 131 + 40) & 0xFF, (255 - i * 29) & 0xFF) for i in range(count)]


def table_bits(count):
    """The three bits a screen or a frame gives its colour table's size in: 2 << bits entries."""
    bits = 0
    while 2 << bits < count:
        bits += 1
    assert 2 << bits == count, "a colour table holds a power of two of colours, 2 to 256"
    return bits


def lzw(indices, code_size, end=True):
    """The codes of `indices` as GIF packs them: a clear code first, variable-length codes from
    code_size + 1 bits up to 12, packed from the lowest bit up; a clear code again when the table
    is full, and the end code (unless `end` is false: data whose codes simply stop)."""
    clear = 1 << code_size
    bits, count = 0, 0
    out = bytearray()

    def emit(code, width):
        nonlocal bits, count
        bits |= code << count
        count += width
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8

    width = code_size + 1
    emit(clear, width)
    table, following = {}, clear + 2
    prefix = None
    for index in indices:
        assert 0 <= index < clear
        if prefix is None:
            prefix = index
            continue
        if (prefix, index) in table:
            prefix = table[(prefix, index)]
            continue
        emit(prefix, width)
        if following < 4096:
            table[(prefix, index)] = following
            following += 1
            # The decoder adds its entry one code later than the encoder: it widens its codes
            # when the entry it is about to add no longer fits.
            if following > 1 << width and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, following, width = {}, clear + 2, code_size + 1
        prefix = index
    if prefix is not None:
        emit(prefix, width)
    if end:
        emit(clear + 1, width)
    if count:
        out.append(bits & 0xFF)
    return bytes(out)


def blocks(data, size=255):
    """Data in sub-blocks of at most `size` bytes, each after its length, and the terminator."""
    return b"".join(bytes([len(data[i:i + size])]) + data[i:i + size] for i in range(0, len(data), size)) + b"\0"


def palette(table):
    return b"".join(bytes(colour) for colour in table)


def screen(width, height, table=None, background=0, resolution=7, table_flag_bits=None):
    """The signature and the logical screen, with its colour table when given. `table_flag_bits`
    gives the size bits of a screen that names no table (some writers leave them set)."""
    flags = resolution << 4
    if table is not None:
        flags |= 0x80 | table_bits(len(table))
    elif table_flag_bits is not None:
        flags |= table_flag_bits
    return b"GIF89a" + struct.pack("<HHBBB", width, height, flags, background, 0) + palette(table or [])


def control(transparent=None, disposal=0, delay=0):
    """A graphic control extension of the usual four bytes."""
    packed = (disposal << 2) | (1 if transparent is not None else 0)
    return b"\x21\xf9\x04" + struct.pack("<BHB", packed, delay, transparent or 0) + b"\0"


def frame(left, top, width, height, data, code_size, table=None, interlaced=False):
    """An image descriptor, the frame's own colour table when given, its LZW code size and `data`
    as it is (its sub-blocks, or none of them)."""
    flags = (0x40 if interlaced else 0) | (0x80 | table_bits(len(table)) if table is not None else 0)
    return b"\x2c" + struct.pack("<HHHHB", left, top, width, height, flags) + palette(table or []) + \
        bytes([code_size]) + data


def pixels(width, height, pixel):
    return [pixel(x, y) for y in range(height) for x in range(width)]


def pass_order(height):
    """The rows of an interlaced frame in the order its four passes store them."""
    return [y for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)) for y in range(start, height, step)]


def interlace(indices, width, height):
    rows = [indices[y * width:(y + 1) * width] for y in range(height)]
    return [index for y in pass_order(height) for index in rows[y]]


def noise(count, seed):
    """Bytes from a small linear congruential generator: the same on every run."""
    out = bytearray()
    for _ in range(count):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        out.append(seed >> 16 & 0xFF)
    return bytes(out)


def stripes(x, y):
    return (x + 2 * y) // 2 % 4


def ends_past_the_file(content, at):
    """Whether the sub-blocks from `at` on run past the file's end before a terminator."""
    while at < len(content):
        if content[at] == 0:
            return False
        at += 1 + content[at]
    return True


def write(name, content):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(content)


def main():
    trailer = b"\x3b"
    four = colours(4)
    eight = colours(8)

    # Plain shapes: two frames (the second with a table of its own, drawn over the first), a frame
    # reaching past its screen, noise in 256 colours whose codes fill the LZW table and clear it.
    first = pixels(10, 10, lambda x, y: 1 if y >= 8 else 0)
    second = pixels(10, 10, lambda x, y: (x + y) % 2)
    write("two-frames.gif",
          screen(10, 10, colours(2)) + frame(0, 0, 10, 10, blocks(lzw(first, 2)), 2) +
          frame(0, 0, 10, 10, blocks(lzw(second, 2)), 2, table=[(0x12, 0x34, 0x56), (0, 0, 0)]) + trailer)
    write("off-its-screen.gif",
          screen(12, 8, four) + frame(3, 2, 12, 8, blocks(lzw(pixels(12, 8, stripes), 2)), 2) + trailer)
    grain = noise(80 * 60, 1999)
    write("noise.gif",
          screen(80, 60, colours(256)) + frame(0, 0, 80, 60, blocks(lzw(list(grain), 8)), 8) + trailer)

    # Colour tables: pixels naming colours past the screen's table of eight, a file with no table at
    # all.
    write("colours-past-the-table.gif",
          screen(12, 8, eight) + frame(0, 0, 12, 8, blocks(lzw(pixels(12, 8, lambda x, y: (x * 3 + y * 5) % 16), 4)), 4) +
          trailer)
    write("no-colour-table.gif",
          screen(12, 8, table_flag_bits=0) + frame(0, 0, 12, 8, blocks(lzw(pixels(12, 8, stripes), 2)), 2) + trailer)

    # Frames smaller than their screen: with a table of their own on a screen with none, and on a
    # screen of 256 colours with bytes after the file's end marker; with more pixels than the frame
    # holds, its data block longer than the rest of the file.
    small = pixels(9, 7, lambda x, y: (x * y) % 8)
    write("smaller-frame-local-table.gif",
          screen(20, 20, table_flag_bits=2) + frame(3, 4, 9, 7, blocks(lzw(small, 3)), 3, table=eight) + trailer)
    write("smaller-frame-own-table.gif",
          screen(80, 60, colours(256)) + frame(3, 4, 9, 7, blocks(lzw(small, 3)), 3, table=eight) + trailer +
          noise(600, 77))
    past = lzw(small + [5, 6, 7], 3)
    write("pixels-past-the-frame.gif",
          screen(20, 20, table_flag_bits=2) + frame(3, 4, 9, 7, bytes([len(past) + 200]) + past, 3, table=eight))

    # Interlaced: a whole frame whose transparent colour is among its pixels; a frame of three rows
    # (transparent, a long delay) whose codes go on past its pixels with no end code, followed by
    # bytes that are no block; four rows in the middle of a screen around them in the background
    # colour.
    bands = pixels(13, 11, lambda x, y: 1 if y % 5 == 1 else 2 if (x + y) % 6 == 0 else 0)
    write("interlaced-transparent.gif",
          screen(13, 11, four) + control(transparent=2) +
          frame(0, 0, 13, 11, blocks(lzw(interlace(bands, 13, 11), 2)), 2, interlaced=True) + trailer)
    three = interlace(pixels(13, 3, lambda x, y: 2 if x == 10 - 4 * y else y % 2), 13, 3)
    write("interlaced-three-rows.gif",
          screen(13, 11, four, resolution=3) + control(transparent=1, delay=0xFE00) +
          frame(0, 0, 13, 3, blocks(lzw(three + [0] * 30, 2, end=False)), 2, interlaced=True) +
          b"\0\0\0\xb3\xde\0\xf0\x02\xda" + trailer)
    four_rows = interlace(pixels(12, 4, stripes), 12, 4)
    write("interlaced-four-rows-smaller.gif",
          screen(20, 12, four, background=2) + frame(4, 3, 12, 4, blocks(lzw(four_rows, 2)), 2, interlaced=True) +
          trailer)

    # Graphic control extensions: blocks of six bytes (a transparent colour, then a block more) and
    # of none before a small frame with its own table, a second frame after it; one whose blocks
    # never end, so that it swallows the frame after it and runs past the file's end.
    odd = b"\x21\xf9\x06\x01\x00\x00\x02\x07\x09\x02\xaa\xbb\x00" + b"\x21\xf9\x00\x00"
    whole = pixels(13, 11, lambda x, y: (x + y) % 4)
    write("odd-graphic-control.gif",
          screen(13, 11, four) + odd + frame(3, 4, 9, 7, blocks(lzw(small, 3)), 3, table=eight) +
          control(transparent=2) + frame(0, 0, 13, 11, blocks(lzw(interlace(whole, 13, 11), 2)), 2, interlaced=True) +
          trailer)
    head = screen(12, 8, four)
    unended = head + b"\x21\xf9\x04\x01\x00\x00\x02" + b"\x02\x00\x00" + \
        frame(0, 0, 12, 8, blocks(lzw(pixels(12, 8, stripes), 2)), 2) + trailer
    assert ends_past_the_file(unended, len(head) + 2), "the extension's blocks end inside the file"
    write("unended-control.gif", unended)

    # Ends early: in the frame's data after a row and a half of its pixels; a frame with no data at
    # all (asking the screen restored after it).
    cut = pixels(24, 16, lambda x, y: (x + y) // 2 % 4)
    head = screen(24, 16, four) + frame(0, 0, 24, 16, b"", 2)
    within = len(lzw(cut[:36], 2, end=False))
    write("cut-in-its-data.gif", (head + blocks(lzw(cut, 2)))[:len(head) + 1 + within])
    write("no-data-restores-the-screen.gif",
          screen(SIDE_LIMIT, SIDE_LIMIT, [(0, 0, 0), (0x10, 0x20, 0xFF)], resolution=0) + control(disposal=3) +
          frame(0, 0, SIDE_LIMIT, SIDE_LIMIT, b"\0", 2) + trailer)

    # A still picture of frames drawn one over another with no delay between them: four tiles, each
    # its own table; the same cut in the third tile's data; over stripes a tile with a transparent
    # colour, one put back to the background, one put back as it was, one shown for a while and a
    # frame after it never drawn.
    def tile(t):
        return frame(8 * (t % 2), 8 * (t // 2), 8, 8, blocks(lzw(pixels(8, 8, lambda x, y: (x * 3 + y + t) % 4), 2)), 2,
                     table=[((t * 60 + i * 20) & 0xFF, (i * 70) & 0xFF, (200 - t * 40) & 0xFF) for i in range(4)])
    tiles = screen(16, 16) + b"".join(tile(t) for t in range(4)) + trailer
    write("four-tiles.gif", tiles)
    third = len(screen(16, 16) + tile(0) + tile(1))
    write("four-tiles-cut-in-the-third.gif", tiles[:third + 10 + 12 + 1 + 6])
    stripes16 = pixels(16, 16, lambda x, y: (x // 4 + y // 4) % 2)
    write("frames-drawn-over.gif",
          screen(16, 16, four, background=3) + frame(0, 0, 16, 16, blocks(lzw(stripes16, 2)), 2) +
          control(transparent=1) + frame(4, 4, 8, 8, blocks(lzw(pixels(8, 8, lambda x, y: (x + y) % 3), 2)), 2, table=four) +
          control(disposal=2) + frame(0, 8, 8, 8, blocks(lzw(pixels(8, 8, stripes), 2)), 2) +
          control(disposal=3) + frame(8, 0, 8, 8, blocks(lzw(pixels(8, 8, lambda x, y: 2), 2)), 2, table=eight) +
          control(delay=10) + frame(2, 2, 4, 4, blocks(lzw(pixels(4, 4, lambda x, y: 3), 2)), 2) +
          frame(0, 0, 16, 16, blocks(lzw(stripes16, 2)), 2) + trailer)

    # Animations that loop: a NETSCAPE2.0 extension before four frames over the screen with no delay
    # (the first alone is the picture); an ANIMEXTS1.0 one between the first frame and the second,
    # which have graphic control extensions of a delay of 0.
    def looping(identifier):
        return b"\x21\xff\x0b" + identifier + b"\x03\x01\x00\x00\x00"

    def whole_screen(f):
        return frame(0, 0, 12, 8, blocks(lzw(pixels(12, 8, lambda x, y: (x + 2 * y + f) % 4), 2)), 2,
                     table=[((f * 60 + i * 50) & 0xFF, (i * 80) & 0xFF, (250 - f * 30) & 0xFF) for i in range(4)])
    write("looping-animation.gif",
          screen(12, 8) + looping(b"NETSCAPE2.0") + b"".join(whole_screen(f) for f in range(4)) + trailer)
    write("looping-after-the-first.gif",
          screen(12, 8, four) + control(disposal=1) + whole_screen(0) + looping(b"ANIMEXTS1.0") +
          b"".join(control(disposal=1) + whole_screen(f) for f in range(1, 4)) + trailer)

    # Forty blocks over the whole screen, ten times the four screens a still picture is composed of,
    # each drawing two columns of its own over those before (colour 0 transparent); the last cut
    # short in its data, past the blocks read.
    def columns(k):
        indices = pixels(16, 16, lambda x, y: 1 + k % 3 if x // 2 == k % 8 else 0)
        return control(transparent=0) + frame(0, 0, 16, 16, blocks(lzw(indices, 2)), 2)
    many = screen(16, 16, four) + b"".join(columns(k) for k in range(40))
    write("many-blocks.gif", many[:len(many) - len(columns(39)) // 3])

    # Codes wider than a byte: code sizes of 9 to 11, some pixels past the 256 colours of the
    # table; interlaced at 10, and a code size of 12, which no reader takes.
    for size in (9, 10, 11):
        wide = pixels(24, 16, lambda x, y: (x * 37 + y * 101) % (1 << size) if (x + y) % 5 == 0 else (x * y) % 256)
        write("code-size-%d.gif" % size,
              screen(24, 16) + frame(0, 0, 24, 16, blocks(lzw(wide, size)), size, table=colours(256)) + trailer)
    wide = pixels(24, 11, lambda x, y: (x * 37 + y * 11) % 1024)
    write("code-size-10-interlaced.gif",
          screen(24, 11) + frame(0, 0, 24, 11, blocks(lzw(interlace(wide, 24, 11), 10)), 10, table=colours(256),
                                 interlaced=True) + trailer)
    write("code-size-12.gif",
          screen(24, 16) + frame(0, 0, 24, 16, blocks(lzw(pixels(24, 16, stripes), 11)), 12, table=colours(256)) + trailer)

    # Sizes: one pixel on the largest screen the target reads; a frame with a side past its limit
    # on a small screen, its data whole.
    write("one-pixel-on-a-large-screen.gif",
          screen(SIDE_LIMIT, SIDE_LIMIT, four) + frame(0, 0, 1, 1, blocks(lzw([1], 2)), 2) + trailer)
    wide = SIDE_LIMIT + 88
    write("frame-past-the-side-limit.gif",
          screen(20, 10, four) + frame(0, 0, wide, 2, blocks(lzw(pixels(wide, 2, stripes), 2)), 2) + trailer)


if __name__ == "__main__":
    main()
