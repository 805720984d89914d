#!/usr/bin/env python3
"""Times quorvane-cli apply and import on fresh copies of one JPEG, against copying the same
files with cp and one sync, ExifTool and the exiv2 command-line tool doing the same work, and
replace_floor.py: the same bytes written beside each photo and renamed over it with one flush and
nothing else, the least any in-place rewrite costs. All runs take turns in one process (A B C,
B C A, ...), so the machine's drift falls on each alike. Beside them, in the same sitting: what a
flush costs on this disk (500 kB files written with and without fsync), a batch's barrier both
ways (fsync of each file against one syncfs, with --barrier-bench), an earlier build of apply
(--previous-cli), and apply's peak memory for 1,000 and 10,000 photos (--memory).
Prints the machine's core count and apply's ratios to the others. Not run by ./test.sh.

    bench/photo_bench.py [--cli build/bench/cli/quorvane-cli] [--previous-cli OLD]
                         [--files 1000] [--rounds 3] [--width 1200 --height 900] [--import]
                         [--memory] [--barrier-bench build/bench/bench/barrier_bench]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The values of the preset, and the same keys for the other two tools.
CAPTION = "Boats in the harbour at night, from the pier"
VALUES = [
    # field, NMS key, XMP (exiv2 key, exiftool tag), IIM (exiv2 key, exiftool tag)
    ("Caption", None, ("Xmp.dc.description", "XMP-dc:Description"),
     ("Iptc.Application2.Caption", "IPTC:Caption-Abstract")),
    ("EventID", "Festival of the Sea", ("Xmp.iptcExt.Event", "XMP-iptcExt:Event"), None),
    ("Headline", "Harbour at night", ("Xmp.photoshop.Headline", "XMP-photoshop:Headline"),
     ("Iptc.Application2.Headline", "IPTC:Headline")),
    ("ObjectName", "Harbour 12", ("Xmp.dc.title", "XMP-dc:Title"),
     ("Iptc.Application2.ObjectName", "IPTC:ObjectName")),
    ("City", "Kraków", ("Xmp.photoshop.City", "XMP-photoshop:City"),
     ("Iptc.Application2.City", "IPTC:City")),
    ("State", "Małopolska", ("Xmp.photoshop.State", "XMP-photoshop:State"),
     ("Iptc.Application2.ProvinceState", "IPTC:Province-State")),
    ("Country", "Poland", ("Xmp.photoshop.Country", "XMP-photoshop:Country"),
     ("Iptc.Application2.CountryName", "IPTC:Country-PrimaryLocationName")),
    ("Category", "TRV", ("Xmp.photoshop.Category", "XMP-photoshop:Category"),
     ("Iptc.Application2.Category", "IPTC:Category")),
    ("SuppCat", "harbour; night", ("Xmp.photoshop.SupplementalCategories",
                                   "XMP-photoshop:SupplementalCategories"),
     ("Iptc.Application2.SuppCategory", "IPTC:SupplementalCategories")),
    ("Byline", "Anna Nowak; Jan Kowalski", ("Xmp.dc.creator", "XMP-dc:Creator"),
     ("Iptc.Application2.Byline", "IPTC:By-line")),
    ("BylineTitle", "Staff photographer", ("Xmp.photoshop.AuthorsPosition",
                                           "XMP-photoshop:AuthorsPosition"),
     ("Iptc.Application2.BylineTitle", "IPTC:By-lineTitle")),
    ("WriterEditor", "J. Dupré", ("Xmp.photoshop.CaptionWriter", "XMP-photoshop:CaptionWriter"),
     ("Iptc.Application2.Writer", "IPTC:Writer-Editor")),
    ("Credit", "Agence Dupré", ("Xmp.photoshop.Credit", "XMP-photoshop:Credit"),
     ("Iptc.Application2.Credit", "IPTC:Credit")),
    ("Source", "Own work", ("Xmp.photoshop.Source", "XMP-photoshop:Source"),
     ("Iptc.Application2.Source", "IPTC:Source")),
]
NMS_KEYS = {
    "Caption": "101,dc,description,", "EventID": "300,Iptc4xmpExt,Event,",
    "Headline": "206,photoshop,Headline,", "ObjectName": "102,dc,title,",
    "City": "203,photoshop,City,", "State": "208,photoshop,State,",
    "Country": "204,photoshop,Country,", "Category": "202,photoshop,Category,",
    "SuppCat": "209,photoshop,SupplementalCategories,", "Byline": "100,dc,creator,",
    "BylineTitle": "200,photoshop,AuthorsPosition,", "WriterEditor": "201,photoshop,CaptionWriter,",
    "Credit": "205,photoshop,Credit,", "Source": "207,photoshop,Source,",
}
LIST_FIELDS = {"SuppCat", "Byline"}
LANG_ALT = {"Xmp.dc.description", "Xmp.dc.title", "Xmp.iptcExt.Event"}


def value_of(field, value):
    return CAPTION if field == "Caption" else value


def write_preset(path):
    lines = ["0,nikon,profile,Harbour", "1,nikon,version,01.00"]
    for field, value, _, _ in VALUES:
        text = value_of(field, value)
        if field == "Caption":
            text = '"' + text + '"'
        lines.append(NMS_KEYS[field] + text)
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def exiftool_apply_args():
    args = ["-q", "-overwrite_original", "-charset", "iptc=UTF8", "-IPTC:CodedCharacterSet=UTF8"]
    for field, value, xmp, iim in VALUES:
        items = value_of(field, value).split("; ") if field in LIST_FIELDS else [value_of(field, value)]
        for tag in [xmp[1]] + ([iim[1]] if iim else []):
            args += ["-%s=%s" % (tag, item) for item in items]
    return args


def exiv2_commands(path):
    commands = ["set Iptc.Envelope.CharacterSet String \x1b%G"]
    for field, value, xmp, iim in VALUES:
        text = value_of(field, value)
        items = text.split("; ") if field in LIST_FIELDS else [text]
        if xmp[0] in LANG_ALT:
            commands.append("set %s LangAlt lang=x-default %s" % (xmp[0], items[0]))
        elif field in LIST_FIELDS:
            kind = "XmpSeq" if field == "Byline" else "XmpBag"
            commands += ["set %s %s %s" % (xmp[0], kind, item) for item in items]
        else:
            commands.append("set %s XmpText %s" % (xmp[0], items[0]))
        if iim:
            commands.append("del %s" % iim[0])
            commands += ["add %s String %s" % (iim[0], item) for item in items]
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(commands) + "\n")


def make_base_jpeg(folder, width, height):
    """A JPEG of a few hundred kilobytes with camera-like metadata: PPM by python, cjpeg, ExifTool."""
    ppm = os.path.join(folder, "base.ppm")
    jpeg = os.path.join(folder, "base.jpg")
    rows = bytearray()
    seed = 12345
    for y in range(height):
        for x in range(width):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            noise = (seed >> 16) & 0x3F
            rows += bytes(((x + noise) & 255, (y + noise) & 255, ((x ^ y) + noise) & 255))
    with open(ppm, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height) + rows)
    with open(jpeg, "wb") as out:
        subprocess.run(["cjpeg", "-quality", "85", ppm], stdout=out, check=True)
    subprocess.run(["exiftool", "-q", "-overwrite_original", "-EXIF:Make=Nikon", "-EXIF:Model=Z 6",
                    "-EXIF:DateTimeOriginal=2024:05:01 06:30:00", "-IPTC:Keywords=harbour",
                    "-XMP-xmp:Rating=3", jpeg], check=True)
    return jpeg


def fresh_copies(base, folder, count):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    paths = [os.path.join(folder, "IMG_%04d.jpg" % i) for i in range(count)]
    for path in paths:
        shutil.copyfile(base, path)
    subprocess.run(["sync"], check=True)
    return paths


def verify(path, tool):
    """The first copy a tool wrote holds every value, read back by ExifTool."""
    import json
    tags = ["-" + t for _, _, xmp, iim in VALUES for t in [xmp[1]] + ([iim[1]] if iim else [])]
    found = json.loads(subprocess.run(["exiftool", "-json", "-G1"] + tags + [path], check=True,
                                      capture_output=True, text=True).stdout)[0]
    for field, value, xmp, iim in VALUES:
        for tag in [xmp[1]] + ([iim[1]] if iim else []):
            got = found.get(tag, "")
            got = "; ".join(got) if isinstance(got, list) else str(got)
            if got != value_of(field, value):
                raise SystemExit("%s wrote %s = %r, not %r" % (tool, tag, got, value_of(field, value)))


def build_flush_stub(folder):
    """A preload library whose fsync does nothing: shows what the flushes of the safe writes
    cost, apart from the rest of apply. Only for that row; the real figure keeps them."""
    source = os.path.join(folder, "no_fsync.c")
    library = os.path.join(folder, "no_fsync.so")
    with open(source, "w") as out:
        out.write("int fsync(int fd) { (void)fd; return 0; }\n"
                  "int syncfs(int fd) { (void)fd; return 0; }\n"
                  "int sync_file_range(int fd, long a, long b, unsigned f) {\n"
                  "    (void)fd; (void)a; (void)b; (void)f; return 0;\n}\n")
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", library, source], check=True)
    return library


def flush_cost(folder, count=200, size=500 * 1024):
    """Milliseconds a file: 500 kB files written and renamed without, then with, an fsync each."""
    data = os.urandom(size)
    os.makedirs(folder, exist_ok=True)
    results = {}
    for flushed in (False, True, False, True):
        start = time.perf_counter()
        for i in range(count):
            path = os.path.join(folder, "f%d" % i)
            fd = os.open(path + ".new", os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
            os.write(fd, data)
            if flushed:
                os.fsync(fd)
            os.close(fd)
            os.rename(path + ".new", path)
        results.setdefault(flushed, []).append(1000 * (time.perf_counter() - start) / count)
    shutil.rmtree(folder, ignore_errors=True)
    return statistics.median(results[False]), statistics.median(results[True])


def peak_memory_kib(command):
    """The largest resident size of `command`, as /usr/bin/time -v reports it."""
    run = subprocess.run(["/usr/bin/time", "-v"] + command, check=True, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True)
    for line in run.stderr.splitlines():
        if "Maximum resident set size" in line:
            return int(line.split(":")[1])
    raise SystemExit("no peak memory in the output of /usr/bin/time")


def timed(command, env=None):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, env=env)
    return time.perf_counter() - start


def timed_each(commands):
    start = time.perf_counter()
    for command in commands:
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", default="build/bench/cli/quorvane-cli")
    parser.add_argument("--files", type=int, default=1000)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--width", type=int, default=1200)
    parser.add_argument("--height", type=int, default=900)
    parser.add_argument("--previous-cli", help="an earlier quorvane-cli, timed beside this one")
    parser.add_argument("--import", dest="with_import", action="store_true",
                        help="time import too (a process per photo: slow)")
    parser.add_argument("--memory", action="store_true",
                        help="peak memory of apply on 1,000 and 10,000 photos (5 GB of copies)")
    parser.add_argument("--barrier-bench", help="the built barrier_bench, run in the same folder")
    options = parser.parse_args()
    cli = os.path.abspath(options.cli)

    work = tempfile.mkdtemp(prefix="quorvane-photo-bench-", dir=os.environ.get("TMPDIR", "/tmp"))
    try:
        base = make_base_jpeg(work, options.width, options.height)
        preset = os.path.join(work, "harbour.nms")
        write_preset(preset)
        exiv2_file = os.path.join(work, "exiv2-commands.txt")
        exiv2_commands(exiv2_file)
        cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
        print("JPEG: %d bytes, %d copies, %d rounds; %d cores (%d in the machine)" % (
            os.path.getsize(base), options.files, options.rounds, cores, os.cpu_count()))

        stub_env = dict(os.environ, LD_PRELOAD=build_flush_stub(work))
        apply_runs = {
            "quorvane-cli apply": lambda paths: [cli, "apply", preset] + paths,
            "quorvane-cli apply, fsync stubbed out": lambda paths: [cli, "apply", preset] + paths,
        }
        if options.previous_cli:
            previous = os.path.abspath(options.previous_cli)
            apply_runs["previous apply, one photo at a time"] = (
                lambda paths: [previous, "apply", preset] + paths)
        copies = os.path.join(work, "copies")
        apply_runs.update({
            "cp + sync": lambda paths: ["sh", "-c", 'dest=$1; shift; cp -- "$@" "$dest"/ && sync',
                                        "sh", copies] + paths,
            "write beside, rename over (no parsing)": lambda paths: [
                sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                             "replace_floor.py"), base] + paths,
            "exiftool (one process)": lambda paths: ["exiftool"] + exiftool_apply_args() + paths,
            "exiv2 -m": lambda paths: ["exiv2", "-m", exiv2_file] + paths,
        })
        tags = ["-" + t for _, _, xmp, iim in VALUES for t in [xmp[1]] + ([iim[1]] if iim else [])]
        names = list(apply_runs)
        times = {name: [] for name in names}
        import_times = {"quorvane-cli import (a process per file)": [],
                        "exiftool -json (one process)": []}
        for round_number in range(options.rounds):
            order = names[round_number % len(names):] + names[:round_number % len(names)]
            for name in order:
                paths = fresh_copies(base, os.path.join(work, "photos"), options.files)
                shutil.rmtree(copies, ignore_errors=True)
                os.makedirs(copies)
                env = stub_env if "stubbed" in name else None
                times[name].append(timed(apply_runs[name](paths), env))
                if name not in ("cp + sync", "write beside, rename over (no parsing)"):
                    verify(paths[0], name)
            shutil.rmtree(copies, ignore_errors=True)
            if not options.with_import:
                continue
            # Import reads the photos the last apply wrote, so every field has a value.
            paths = sorted(os.path.join(work, "photos", p) for p in os.listdir(os.path.join(work, "photos")))
            import_order = list(import_times)
            if round_number % 2:
                import_order.reverse()
            for name in import_order:
                if name.startswith("quorvane"):
                    took = timed_each([[cli, "import", p] for p in paths])
                else:
                    took = timed(["exiftool", "-json", "-q"] + tags + paths)
                import_times[name].append(took)

        def report(results, reference):
            ref = statistics.median(results[reference])
            for name, runs in results.items():
                median = statistics.median(runs)
                print("  %-42s median %7.2f s  (%s)  %.2f ms/file  x%.2f of %s" % (
                    name, median, ", ".join("%.2f" % r for r in runs),
                    1000 * median / options.files, median / ref, reference))

        if options.rounds > 0:
            print("apply:")
            report(times, "quorvane-cli apply")
            apply = statistics.median(times["quorvane-cli apply"])
            print("  apply is x%.2f of cp + sync (target 1.5 at most), x%.2f faster than "
                  "ExifTool (target 3.5), x%.2f faster than exiv2 (target 2), on %d cores" % (
                      apply / statistics.median(times["cp + sync"]),
                      statistics.median(times["exiftool (one process)"]) / apply,
                      statistics.median(times["exiv2 -m"]) / apply, cores))
            print("  writing beside and renaming over alone is x%.2f of cp + sync" % (
                statistics.median(times["write beside, rename over (no parsing)"]) /
                statistics.median(times["cp + sync"])))
        if options.with_import and options.rounds > 0:
            print("import:")
            report(import_times, "quorvane-cli import (a process per file)")
        plain, flushed = flush_cost(os.path.join(work, "flush"))
        print("flush cost: %.2f ms a 500 kB file without fsync, %.2f ms with (%.2f ms a flush)" % (
            plain, flushed, flushed - plain))
        if options.barrier_bench:
            folder = os.path.join(work, "barrier")
            os.makedirs(folder)
            print("a batch's barrier:")
            for batch, size in ((256, 65536), (256, 524288), (64, 5000000)):
                run = subprocess.run([options.barrier_bench, folder, str(batch), str(size), "6"],
                                     check=True, capture_output=True, text=True)
                print("  " + run.stdout.rstrip().replace("\n", "\n  "))
        if options.memory:
            peaks = {}
            for count in (1000, 10000):
                paths = fresh_copies(base, os.path.join(work, "photos"), count)
                peaks[count] = peak_memory_kib([cli, "apply", preset] + paths)
                print("peak memory, apply of %d photos: %d KiB" % (count, peaks[count]))
            print("  10,000 photos take x%.2f the memory of 1,000 (target 1.3 at most)" % (
                peaks[10000] / peaks[1000]))
            shutil.rmtree(os.path.join(work, "photos"), ignore_errors=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
