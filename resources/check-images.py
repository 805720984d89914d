#!/usr/bin/env python3
"""Checks the committed toolbar images and application icons.

Each PNG must exist at its size, be 8-bit RGBA, and have every pixel either fully opaque or fully
transparent: the toolbar and the dock draw them without blending, so a half-transparent edge
shows as a fringe. Uses only the standard library so it runs wherever the tests run.

Usage: check-images.py [RESOURCES_DIR]   (defaults to the folder this script is in)
"""

import struct
import sys
import zlib
from pathlib import Path

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
COLOUR_TYPE_RGBA = 6
BYTES_PER_PIXEL = 4

TOOLBAR_IMAGES = ("clear", "save", "open", "about", "savetocard", "clean")
ICON_SIZES = (16, 24, 32, 48, 64, 72, 96, 128, 256)


class ImageError(Exception):
    """What is wrong with one image, in words."""


def expected_images():
    """Yields (relative path, side length) for every image the window loads."""
    for name in TOOLBAR_IMAGES:
        yield f"toolbar/{name}.png", 16
        yield f"toolbar/{name}-32.png", 32
    for size in ICON_SIZES:
        yield f"icons/quorvane-{size}.png", size


def read_chunks(data):
    """Splits a PNG file into (type, payload) pairs, checking the signature and every CRC."""
    if not data.startswith(PNG_SIGNATURE):
        raise ImageError("not a PNG file")
    chunks = []
    pos = len(PNG_SIGNATURE)
    while pos < len(data):
        if pos + 8 > len(data):
            raise ImageError("truncated chunk header")
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        payload = data[pos + 8 : pos + 8 + length]
        crc_bytes = data[pos + 8 + length : pos + 12 + length]
        if len(payload) != length or len(crc_bytes) != 4:
            raise ImageError(f"truncated {kind.decode('latin-1')} chunk")
        if zlib.crc32(kind + payload) != struct.unpack(">I", crc_bytes)[0]:
            raise ImageError(f"bad CRC in {kind.decode('latin-1')} chunk")
        chunks.append((kind, payload))
        pos += 12 + length
        if kind == b"IEND":
            break
    if not chunks or chunks[0][0] != b"IHDR":
        raise ImageError("first chunk is not IHDR")
    if chunks[-1][0] != b"IEND":
        raise ImageError("no IEND chunk")
    return chunks


def check_header(payload, size):
    """Returns the width after checking that the header says size x size, 8-bit RGBA, no interlace."""
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", payload)
    if (width, height) != (size, size):
        raise ImageError(f"is {width}x{height}, expected {size}x{size}")
    if depth != 8 or colour != COLOUR_TYPE_RGBA:
        raise ImageError(f"is bit depth {depth} colour type {colour}, expected 8-bit RGBA (type 6)")
    if interlace != 0:
        raise ImageError("is interlaced; render it without interlacing")
    return width


def paeth(left, up, upper_left):
    estimate = left + up - upper_left
    d_left, d_up, d_upper_left = abs(estimate - left), abs(estimate - up), abs(estimate - upper_left)
    if d_left <= d_up and d_left <= d_upper_left:
        return left
    return up if d_up <= d_upper_left else upper_left


def unfilter_row(kind, row, previous):
    """Undoes one scanline's PNG filter in place; previous is the decoded row above."""
    for i, value in enumerate(row):
        left = row[i - BYTES_PER_PIXEL] if i >= BYTES_PER_PIXEL else 0
        up = previous[i]
        upper_left = previous[i - BYTES_PER_PIXEL] if i >= BYTES_PER_PIXEL else 0
        if kind == 0:
            predictor = 0
        elif kind == 1:
            predictor = left
        elif kind == 2:
            predictor = up
        elif kind == 3:
            predictor = (left + up) // 2
        elif kind == 4:
            predictor = paeth(left, up, upper_left)
        else:
            raise ImageError(f"unknown scanline filter {kind}")
        row[i] = (value + predictor) & 0xFF


def decode_rows(compressed, width, height):
    """Yields each decoded scanline of an 8-bit RGBA image as a bytearray."""
    try:
        raw = zlib.decompress(compressed)
    except zlib.error as error:
        raise ImageError(f"image data does not inflate: {error}") from error
    stride = width * BYTES_PER_PIXEL
    if len(raw) != height * (stride + 1):
        raise ImageError(f"image data is {len(raw)} bytes, expected {height * (stride + 1)}")
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        row = bytearray(raw[start + 1 : start + 1 + stride])
        unfilter_row(raw[start], row, previous)
        yield row
        previous = row


def check_image(path, size):
    """Raises ImageError naming the first thing wrong with the image at path."""
    if not path.is_file():
        raise ImageError("is missing")
    chunks = read_chunks(path.read_bytes())
    width = check_header(chunks[0][1], size)
    compressed = b"".join(payload for kind, payload in chunks if kind == b"IDAT")
    opaque = 0
    for y, row in enumerate(decode_rows(compressed, width, size)):
        alphas = row[3::BYTES_PER_PIXEL]
        for x, alpha in enumerate(alphas):
            if alpha not in (0, 255):
                raise ImageError(f"pixel ({x}, {y}) has alpha {alpha}; must be 0 or 255")
        opaque += alphas.count(255)
    if opaque == 0:
        raise ImageError("is fully transparent")


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent
    failures = 0
    for relative, size in expected_images():
        try:
            check_image(root / relative, size)
        except ImageError as error:
            print(f"FAIL {relative}: {error}")
            failures += 1
        else:
            print(f"ok   {relative}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
