#!/usr/bin/env python3
"""Applies a preset to copies of every JPEG and TIFF in the given folders and compares each copy with
its original: ExifTool's tags (the preset's own left out), -validate warnings, and the bytes of
every segment but XMP, Photoshop APP13, EXIF and the multi-picture index (for a TIFF: that
every old byte is where it was, but the header, the repointed entries and the digest).
    corpus_apply.py QUORVANE_CLI FOLDER..."""
import json, os, re, shutil, subprocess, sys, tempfile

PRESET = open(os.path.join(os.path.dirname(__file__), "..", "tests", "data", "empty.nms")).read() \
    .replace("profile,\n", "profile,Corpus\n").replace("creator,\n", "creator,Ann Example\n") \
    .replace("description,\n", "description,\"New caption\"\n").replace("City,\n", "City,Lyon\n") \
    .replace("Credit,\n", "Credit,Agency\n")
SKIP = ("System:", "File:", "ExifTool:", "Composite:", "XMP-dc:Description", "XMP-dc:Creator",
        "XMP-photoshop:City", "XMP-photoshop:Credit", "IPTC:Caption-Abstract", "IPTC:By-line",
        "IPTC:City", "IPTC:Credit", "IPTC:CodedCharacterSet", "IPTC:ApplicationRecordVersion",
        "Photoshop:IPTCDigest", "IFD0:ImageDescription", "IFD0:Artist", "XMP-x:XMPToolkit",
        "XMP-iptcExt:LocationShownCity")

def tags(path):
    out = subprocess.run(["exiftool", "-j", "-a", "-G1", "-s", "-b", path], capture_output=True, text=True, errors="replace").stdout
    try:
        return json.loads(out)[0]
    except Exception:
        return {}

def warnings(path):
    out = subprocess.run(["exiftool", "-validate", "-warning", "-a", "-s3", path], capture_output=True, text=True, errors="replace").stdout
    return set(l for l in out.splitlines() if l.strip() and not re.match(r"^\d+ Warnings?( \(.*\))?$", l.strip()))

def segments(data):
    out, at = [], 2
    while at + 4 <= len(data) and data[at] == 0xFF:
        m = data[at + 1]
        if m == 0xFF: at += 1; continue
        if m == 0xDA: out.append(("scan", data[at:])); break
        if m == 0x01 or 0xD0 <= m <= 0xD7: at += 2; continue
        n = (data[at + 2] << 8) | data[at + 3]
        seg = data[at:at + 2 + n]
        body = seg[4:]
        meta = (m == 0xE1 and (body.startswith(b"http://ns.adobe.com/xap/1.0/\0") or body.startswith(b"Exif\0\0"))) \
            or (m == 0xED and body.startswith(b"Photoshop 3.0\0")) or (m == 0xE2 and body.startswith(b"MPF\0"))
        if not meta: out.append((m, seg))
        at += 2 + n
    return out

def main():
    cli, folders = sys.argv[1], sys.argv[2:]
    work = tempfile.mkdtemp()
    preset = os.path.join(work, "p.nms"); open(preset, "w").write(PRESET)
    stats = dict(files=0, written=0, refused=0, identical=0, tagsKept=0, newWarnings=0, mwg=0)
    notes = []
    for folder in folders:
        for name in sorted(os.listdir(folder)):
            src = os.path.join(folder, name)
            head = open(src, "rb").read(4) if os.path.isfile(src) else b""
            tiff = head in (b"II*\0", b"MM\0*")
            raw = os.path.splitext(name)[1].lower() in (".cr2", ".dng", ".nef", ".iiq", ".crw", ".arw", ".orf", ".rw2", ".pef", ".raf", ".srw", ".mrw", ".3fr", ".erf", ".nrw", ".x3f")
            if (head[:2] != b"\xff\xd8" and not tiff) or raw:
                continue  # raw files get sidecars, and are counted elsewhere
            stats["files"] += 1
            dst = os.path.join(work, "%d_%s" % (stats["files"], name))
            shutil.copyfile(src, dst)
            before, wbefore = tags(dst), warnings(dst)
            r = subprocess.run([cli, "apply", preset, dst], capture_output=True, text=True, errors="replace")
            if r.returncode != 0:
                stats["refused"] += 1
                notes.append("%s: refused: %s" % (name, r.stderr.strip()[:200]))
                if open(dst, "rb").read() != open(src, "rb").read():
                    notes.append("%s: CHANGED THOUGH REFUSED" % name)
                continue
            stats["written"] += 1
            old, new = open(src, "rb").read(), open(dst, "rb").read()
            if tiff:
                # Header offset, up to four repointed entries and the digest may differ.
                differing = sum(1 for a, b in zip(old, new) if a != b) + max(0, len(old) - len(new))
                same = differing <= 4 + 4 * 12 + 16
            else:
                same = segments(old) == segments(new)
            if same: stats["identical"] += 1
            else: notes.append("%s: other segments or bytes differ" % name)
            after = tags(dst)
            lost = [k for k, v in before.items() if not k.startswith(SKIP) and after.get(k) != v]
            if not lost: stats["tagsKept"] += 1
            else: notes.append("%s: tags changed: %s" % (name, ", ".join(lost[:6])))
            extra = warnings(dst) - wbefore
            if extra:
                stats["newWarnings"] += 1
                notes.append("%s: new warnings: %s" % (name, "; ".join(sorted(extra))[:200]))
            mwg = subprocess.run(["exiftool", "-use", "MWG", "-j", "-MWG:Description", "-MWG:Creator", "-MWG:City", dst], capture_output=True, text=True).stdout
            m = json.loads(mwg)[0]
            creator = m.get("Creator"); creator = creator if isinstance(creator, str) else "; ".join(creator or [])
            if m.get("Description") == "New caption" and creator == "Ann Example" and m.get("City") == "Lyon":
                stats["mwg"] += 1
            else:
                notes.append("%s: MWG reads %s" % (name, m))
    print(json.dumps(stats))
    print("\n".join(notes))
    shutil.rmtree(work)

main()
