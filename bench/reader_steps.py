#!/usr/bin/env python3
"""Runs quorvane_bench's file benchmarks and sets the reader against the memchr floor.

For each tenfold step of file size it prints how much dearer the step made the reader and the
floor, in the same run, and their quotient (target: at most 1.15), and for the largest ordinary
file the reader's time over the floor's (target: at most 4).

    bench/reader_steps.py build/bench/bench/quorvane_bench [--runs 3] [--repetitions 5]
"""
import argparse
import json
import statistics
import subprocess
import sys

KINDS = {
    "ordinary": ("CountLinesMemchr/{}", ["1MB", "10MB", "100MB"]),
    "adversarial": ("CountLinesMemchr/adversarial/{}", ["0.4MB", "4MB", "40MB"]),
}
STEP_TARGET = 1.15
LOAD_TARGET = 4.0


def run_once(binary, repetitions):
    out = subprocess.run(
        [binary, "--benchmark_filter=CountLinesMemchr|LoadAndParse",
         f"--benchmark_repetitions={repetitions}", "--benchmark_enable_random_interleaving=true",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            times[b["run_name"].removesuffix("/real_time")] = b["real_time"]
    return times


def report(times):
    rows = []
    for kind, (floor_name, sizes) in KINDS.items():
        for small, large in zip(sizes, sizes[1:]):
            reader = times[f"LoadAndParse/{kind}/{large}"] / times[f"LoadAndParse/{kind}/{small}"]
            floor = times[floor_name.format(large)] / times[floor_name.format(small)]
            rows.append((f"{kind} {small} -> {large}", reader, floor, reader / floor))
    load = times["LoadAndParse/ordinary/100MB"] / times["CountLinesMemchr/100MB"]
    return rows, load


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--repetitions", type=int, default=5)
    args = parser.parse_args()
    met = True
    for run in range(1, args.runs + 1):
        rows, load = report(run_once(args.binary, args.repetitions))
        print(f"run {run}")
        for name, reader, floor, quotient in rows:
            met &= quotient <= STEP_TARGET
            print(f"  {name:28} reader x{reader:5.2f}  floor x{floor:5.2f}  quotient {quotient:4.2f}")
        met &= load <= LOAD_TARGET
        print(f"  100MB load / floor {load:.2f}")
    print("targets met in every run" if met else "a target missed in some run")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
