#!/usr/bin/env python3
"""Writes the seeds of fuzz_photo_reply into fuzz_photo_reply/: an old photo (the tests' own
fixtures) and a worker's answers to a job on it, framed as a worker frames them: the photo handed
back whole, with a scan byte changed, as a shell script, after a library message, and a reason of
nested placeholders. Run from anywhere; the result is committed."""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "fuzz_photo_reply")
FIXTURES = os.path.join(HERE, "..", "..", "tests", "data", "photo")
FIELDS = 16
WRITE_PHOTO, WRITE_SIDECAR, READ_FIELDS = 0, 1, 2


def number(value):
    return struct.pack("<Q", value)


def text(data):
    return number(len(data)) + data


def user(source=b"", context=b"", args=()):
    return text(context) + text(source) + text(b"") + number(0) + number(len(args)) + b"".join(args)


def record():
    return text(b"") * FIELDS


def result(job, data=b"", failure=0, reason=user()):
    return (number(1) + number(job) + number(failure) + user() + reason + number(0) + number(0) +
            record() + record() + number(0) + text(data))


def log(line):
    return number(0) + text(line)


def frame(body):
    return number(len(body)) + body


def seed(name, kind, old, *frames):
    with open(os.path.join(OUT, name), "wb") as out:
        out.write(bytes([kind]) + struct.pack("<I", len(old)) + old + b"".join(frames))


def fixture(name):
    with open(os.path.join(FIXTURES, name), "rb") as f:
        return f.read()


def main():
    os.makedirs(OUT, exist_ok=True)
    jpeg = fixture("landscape.jpg")
    changed = bytearray(jpeg)
    changed[jpeg.index(b"\xff\xda") + 20] ^= 1
    tiff = fixture("scan.tif")
    xmp = fixture("template.xmp")
    bomb = user(b"x")
    for _ in range(8):
        bomb = user(b"%1" * 60, b"PhotoReason", [bomb])
    seed("jpeg_whole", WRITE_PHOTO, jpeg, frame(log(b"a warning")), frame(result(7, jpeg)))
    seed("jpeg_changed", WRITE_PHOTO, jpeg, frame(result(7, bytes(changed))))
    seed("jpeg_script", WRITE_PHOTO, jpeg, frame(result(7, b"#!/bin/sh\nexit 0\n")))
    seed("tiff_whole", WRITE_PHOTO, tiff, frame(result(7, tiff + b"\0" * 16)))
    seed("sidecar_new", WRITE_SIDECAR, b"", frame(result(7, xmp)))
    seed("read_with_bytes", READ_FIELDS, jpeg, frame(result(7, b"stray")))
    seed("text_bomb", WRITE_PHOTO, jpeg, frame(result(7, failure=1, reason=bomb)))


if __name__ == "__main__":
    main()
