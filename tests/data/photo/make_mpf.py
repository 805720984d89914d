# Builds mpf.jpg: a 32x24 JPEG with an ICC profile after its multi-picture index, and a 16x12
# JPEG after its end as the preview the index lists.
import struct, subprocess

def ppm(w, h, shade):
    px = b''.join(bytes((x * 255 // w, y * 255 // h, shade)) for y in range(h) for x in range(w))
    return b'P6 %d %d 255\n' % (w, h) + px

def cjpeg(data):
    return subprocess.run(['cjpeg', '-quality', '80'], input=data, capture_output=True, check=True).stdout

def segment(marker, payload):
    return b'\xff' + bytes([marker]) + struct.pack('>H', len(payload) + 2) + payload

main = cjpeg(ppm(32, 24, 40))
preview = cjpeg(ppm(16, 12, 200))
app0_end = 4 + struct.unpack('>H', main[4:6])[0]   # cjpeg writes SOI then APP0 (JFIF)

icc = bytearray(128)                                # header, then one copyright text tag
icc += struct.pack('>I4sII', 1, b'cprt', 144, 12) + b'text\0\0\0\0Q.\0\0'
struct.pack_into('>I', icc, 0, len(icc))
icc[12:16] = b'mntr'; icc[16:20] = b'RGB '; icc[20:24] = b'XYZ '; icc[36:40] = b'acsp'
icc_segment = segment(0xE2, b'ICC_PROFILE\0\x01\x01' + bytes(icc))

def mpf_segment(main_size, preview_offset):
    ifd = struct.pack('<H', 3)
    ifd += struct.pack('<HHI4s', 0xB000, 7, 4, b'0100')
    ifd += struct.pack('<HHII', 0xB001, 4, 1, 2)
    ifd += struct.pack('<HHII', 0xB002, 7, 32, 8 + 2 + 3 * 12 + 4)
    ifd += struct.pack('<I', 0)
    entries = struct.pack('<IIIHH', 0x20030000, main_size, 0, 0, 0)
    entries += struct.pack('<IIIHH', 0x00010001, len(preview), preview_offset, 0, 0)
    return segment(0xE2, b'MPF\0' + b'II*\0' + struct.pack('<I', 8) + ifd + entries)

head = main[:app0_end]
rest = main[app0_end:]
size = len(main) + len(mpf_segment(0, 0)) + len(icc_segment)
mpf_header = len(head) + 4 + 4                      # marker, length, "MPF\0"
jpeg = head + mpf_segment(size, size - mpf_header) + icc_segment + rest + preview
open('mpf.jpg', 'wb').write(jpeg)
open('preview.jpg', 'wb').write(preview)
