#!/usr/bin/env bash
# A longer fuzz campaign: each target in turn (one core at a time) for SECONDS seconds (default
# 600), growing its corpus in fuzz/corpus-<target>/ from fuzz/seeds/<target>/. Logs and any
# crashing input go to fuzz/corpus-findings/ (like the corpora, ignored by git).
# Build first: cmake --preset fuzz && cmake --build --preset fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
findings=fuzz/corpus-findings
mkdir -p "$findings"
status=0
for name in fuzz_nms_reader fuzz_round_trip fuzz_photo_import fuzz_photo_apply; do
    target=build/fuzz/fuzz/$name
    [ -x "$target" ] || { echo "error: $target not built" >&2; exit 1; }
    corpus=fuzz/corpus-$name
    mkdir -p "$corpus"
    cp -rn "fuzz/seeds/$name/." "$corpus/"
    log=$findings/$name.log
    echo "--> $name for ${seconds}s (log: $log)"
    dict=fuzz/nms.dict
    case $name in fuzz_photo_*) dict=fuzz/photo.dict ;; esac
    "$target" -max_total_time="$seconds" -print_final_stats=1 -dict="$dict" \
        -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || status=$?
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|ERROR|SUMMARY|check failed' "$log" || true
done
exit "$status"
