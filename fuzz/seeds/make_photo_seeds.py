#!/usr/bin/env python3
"""Writes the seeds of the photo fuzz targets into fuzz_photo_import/ (fuzz_photo_apply/ links to
it): the tests' own small fixture photos, and a few files of other kinds made here byte by byte,
each with a little XMP or IIM so that the reader's every branch has a start. Run from anywhere;
the result is committed. Beside them, kept by hand, the found_* inputs the targets once failed
on (a TIFF the library patched through the caller's bytes, bytes it could not place, and movies
it would have parsed: behind a Photoshop signature, with a raw brand, a HEIF header it hangs on)."""

import os
import shutil
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "fuzz_photo_import")
FIXTURES = os.path.join(HERE, "..", "..", "tests", "data", "photo")

XMP = (b'<?xpacket begin="\xef\xbb\xbf" id="W5M0MpCehiHzreSzNTczkc9d"?>'
       b'<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF '
       b'xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description rdf:about="" '
       b'xmlns:photoshop="http://ns.adobe.com/photoshop/1.0/" photoshop:City="Lyon"/>'
       b'</rdf:RDF></x:xmpmeta><?xpacket end="w"?>')
IIM = b"\x1c\x01\x5a\x00\x03\x1b\x25\x47" + b"\x1c\x02\x5a\x00\x04Lyon"  # UTF-8, City


def png():
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0)
    pixels = zlib.compress(b"\x00\x80")
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"iTXt", b"XML:com.adobe.xmp\x00\x00\x00\x00\x00" + XMP) +
            chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


def webp():
    def chunk(kind, data):
        return kind + struct.pack("<I", len(data)) + data + b"\x00" * (len(data) % 2)
    vp8x = struct.pack("<B3x", 0x04) + (0).to_bytes(3, "little") * 2  # XMP flag, 1x1
    vp8l = b"\x2f\x00\x00\x00\x00\x00\x00\x00\x00"
    body = b"WEBP" + chunk(b"VP8X", vp8x) + chunk(b"VP8L", vp8l) + chunk(b"XMP ", XMP)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def psd():
    def resource(ident, data):
        return (b"8BIM" + struct.pack(">H", ident) + b"\x00\x00" + struct.pack(">I", len(data)) +
                data + b"\x00" * (len(data) % 2))
    resources = resource(0x0404, IIM) + resource(0x0424, XMP)
    header = b"8BPS" + struct.pack(">H6xHIIHH", 1, 1, 1, 1, 8, 1)  # one grey channel, 1x1
    return (header + struct.pack(">I", 0) + struct.pack(">I", len(resources)) + resources +
            struct.pack(">I", 0) + struct.pack(">H", 0) + b"\x80")


def tiff(extra):
    """A 1x1 grey little-endian TIFF whose one directory also holds `extra` (tag, type, bytes)."""
    entries = [(256, 3, struct.pack("<H", 1)), (257, 3, struct.pack("<H", 1)),
               (258, 3, struct.pack("<H", 8)), (259, 3, struct.pack("<H", 1)),
               (262, 3, struct.pack("<H", 1)), (273, 4, struct.pack("<I", 8)),
               (277, 3, struct.pack("<H", 1)), (278, 3, struct.pack("<H", 1)),
               (279, 4, struct.pack("<I", 1))] + extra
    entries.sort()
    sizes = {1: 1, 2: 1, 3: 2, 4: 4, 7: 1}
    at = 10
    directory = struct.pack("<H", len(entries))
    data = b""
    data_at = at + 2 + 12 * len(entries) + 4
    for tag, kind, value in entries:
        directory += struct.pack("<HHI", tag, kind, len(value) // sizes[kind])
        if len(value) <= 4:
            directory += value.ljust(4, b"\x00")
        else:
            directory += struct.pack("<I", data_at + len(data))
            data += value + b"\x00" * (len(value) % 2)
    return b"II*\x00" + struct.pack("<I", at) + b"\x80\x00" + directory + b"\x00" * 4 + data


def media(major, compatible, after):
    brands = major + b"\x00" * 4 + compatible
    return struct.pack(">I", 8 + len(brands)) + b"ftyp" + brands + after


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in ("landscape.jpg", "digest.jpg", "stale_digest.jpg", "mpf.jpg", "scan.tif",
                 "digest.tif", "template.xmp"):
        shutil.copyfile(os.path.join(FIXTURES, name), os.path.join(OUT, name))
    made = {
        "xmp_iim.png": png(),
        "xmp.webp": webp(),
        "iim_xmp.psd": psd(),
        "xmp_iim.tif": tiff([(700, 1, XMP), (33723, 7, IIM + b"\x00" * (-len(IIM) % 4))]),
        "dng.tif": tiff([(0xC612, 1, b"\x01\x04\x00\x00"), (700, 1, XMP)]),
        "heif.hif": media(b"heix", b"mif1heix", struct.pack(">I", 12) + b"meta" + b"\x00" * 4),
        "movie.mp4": media(b"isom", b"isomavc1", struct.pack(">I", 8) + b"mdat"),
        "packet.xmp": XMP,
    }
    for name, data in made.items():
        with open(os.path.join(OUT, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
