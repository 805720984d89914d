#!/usr/bin/env python3
"""The least a safe rewrite of photos in place costs, whatever its parsing: each file's bytes
written to a new file beside it with its write-back started, one syncfs, each new file renamed
over its photo, one flush of the folder. No reading, no parsing, one thread. photo_bench.py
times it beside apply and cp + sync: the gap between cp + sync and this row is what replacing
files costs (the old photos' blocks freed, their names moved) apart from any program's work.

    bench/replace_floor.py SOURCE PHOTO...     (every photo gets SOURCE's bytes)
"""

import ctypes
import os
import sys

SYNC_FILE_RANGE_WRITE = 2


def main():
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    data = open(sys.argv[1], "rb").read()
    staged = []
    for photo in sys.argv[2:]:
        fd = os.open(photo + ".floor.tmp", os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
        os.write(fd, data)
        libc.sync_file_range(fd, ctypes.c_long(0), ctypes.c_long(0), SYNC_FILE_RANGE_WRITE)
        staged.append((photo, fd))
    if staged and libc.syncfs(staged[0][1]) != 0:
        raise SystemExit("syncfs failed: %s" % os.strerror(ctypes.get_errno()))
    folders = set()
    for photo, fd in staged:
        os.rename(photo + ".floor.tmp", photo)
        os.close(fd)
        folders.add(os.path.dirname(os.path.abspath(photo)))
    for folder in folders:
        fd = os.open(folder, os.O_RDONLY)
        os.fsync(fd)
        os.close(fd)


if __name__ == "__main__":
    main()
