#!/usr/bin/env python3
"""Times quorvane-cli undo against the apply it takes back, on fresh copies of one camera-like
JPEG (made as photo_bench.py makes it), and measures the undo journal: its size against the
photos', and what journaling adds to apply (an earlier build without a journal, given with
--previous-cli, timed in the same sitting). Runs take turns, A B A B, so the machine's drift
falls on each alike. Every undo is checked: each photo's SHA-256 is its original's again.
With --memory FEW MANY, the peak memory of apply and undo for FEW and MANY photos. Not run by
./test.sh.

    bench/undo_bench.py [--cli build/release/cli/quorvane-cli] [--previous-cli OLD]
                        [--files 1000] [--rounds 4] [--memory 1000 10000]
"""

import argparse
import hashlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from photo_bench import fresh_copies, make_base_jpeg, peak_memory_kib, timed, write_preset  # noqa: E402


def folder_size(folder):
    total = 0
    for root, _, files in os.walk(folder):
        total += sum(os.path.getsize(os.path.join(root, name)) for name in files)
    return total


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", default="build/release/cli/quorvane-cli")
    parser.add_argument("--previous-cli", help="a build of apply without the undo journal")
    parser.add_argument("--files", type=int, default=1000)
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--width", type=int, default=1200)
    parser.add_argument("--height", type=int, default=900)
    parser.add_argument("--memory", type=int, nargs=2, metavar=("FEW", "MANY"),
                        help="peak memory of apply and undo on FEW and on MANY photos")
    options = parser.parse_args()
    cli = os.path.abspath(options.cli)

    work = tempfile.mkdtemp(prefix="quorvane-undo-bench-", dir=os.environ.get("TMPDIR", "/tmp"))
    try:
        base = make_base_jpeg(work, options.width, options.height)
        original = digest(base)
        preset = os.path.join(work, "harbour.nms")
        write_preset(preset)
        state = os.path.join(work, "state")
        env = dict(os.environ, XDG_STATE_HOME=state)
        photos_folder = os.path.join(work, "photos")
        cores = len(os.sched_getaffinity(0))
        print("JPEG: %d bytes, %d copies, %d rounds; %d cores" % (
            os.path.getsize(base), options.files, options.rounds, cores))
        times = {"apply": [], "undo": []}
        if options.previous_cli:
            times["apply without journal (previous build)"] = []
        journal_sizes = []
        for _ in range(options.rounds):
            blocks = ["journaled", "previous"] if options.previous_cli else ["journaled"]
            for block in blocks:
                paths = fresh_copies(base, photos_folder, options.files)
                if block == "previous":
                    times["apply without journal (previous build)"].append(
                        timed([os.path.abspath(options.previous_cli), "apply", preset] + paths,
                              env))
                    continue
                shutil.rmtree(state, ignore_errors=True)
                times["apply"].append(timed([cli, "apply", preset] + paths, env))
                journal_sizes.append(folder_size(state))
                subprocess.run(["sync"], check=True)
                times["undo"].append(timed([cli, "undo"], env))
                wrong = [p for p in paths if digest(p) != original]
                if wrong:
                    raise SystemExit("undo left %d photos unlike their originals, %s first" % (
                        len(wrong), wrong[0]))
        photos_size = os.path.getsize(base) * options.files
        apply = statistics.median(times["apply"]) if options.rounds > 0 else 0
        for name, runs in (times.items() if options.rounds > 0 else []):
            median = statistics.median(runs)
            print("  %-40s median %6.2f s  (%s)  %.2f ms/file  x%.2f of apply" % (
                name, median, ", ".join("%.2f" % r for r in runs),
                1000 * median / options.files, median / apply))
        if options.rounds > 0:
            print("  undo is x%.2f of apply's time (target 1.5 at most)" % (
                statistics.median(times["undo"]) / apply))
        if options.previous_cli and options.rounds > 0:
            previous = statistics.median(times["apply without journal (previous build)"])
            print("  journaling adds %.2f s to apply (x%.2f, %.2f ms a photo)" % (
                apply - previous, apply / previous, 1000 * (apply - previous) / options.files))
        journal = statistics.median(journal_sizes) if journal_sizes else 0
        if journal_sizes:
            print("  journal: %d bytes for %d bytes of photos (%.2f%%, target under 10%%), "
                  "%.0f bytes a photo" % (journal, photos_size, 100.0 * journal / photos_size,
                                          journal / options.files))
        if options.memory:
            peaks = {}
            few, many = options.memory
            for count in (few, many):
                paths = fresh_copies(base, photos_folder, count)
                shutil.rmtree(state, ignore_errors=True)
                apply_peak = peak_memory_kib_env([cli, "apply", preset] + paths, env)
                undo_peak = peak_memory_kib_env([cli, "undo"], env)
                peaks[count] = (apply_peak, undo_peak)
                print("peak memory, %d photos: apply %d KiB, undo %d KiB" % (
                    count, apply_peak, undo_peak))
            print("  %d photos take x%.2f the memory of %d in undo (apply x%.2f)" % (
                many, peaks[many][1] / peaks[few][1], few, peaks[many][0] / peaks[few][0]))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def peak_memory_kib_env(command, env):
    saved = dict(os.environ)
    os.environ.update(env)
    try:
        return peak_memory_kib(command)
    finally:
        os.environ.clear()
        os.environ.update(saved)


if __name__ == "__main__":
    sys.exit(main())
