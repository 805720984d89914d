#!/usr/bin/env bash
# Builds Quorvane and runs every test: the debug build with all tests (core, companion, window,
# install and package checks), the core and companion tests again under ASan+UBSan, and a short
# run of each fuzz target. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
fuzz_seconds=${QUORVANE_FUZZ_SECONDS:-20}

scripts/ensure-packages.sh $(cat scripts/packages-build.txt scripts/packages-test.txt)

echo "==> Debug build and all tests"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

echo "==> Core and companion tests under AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j "$jobs"

echo "==> Fuzz smoke run (${fuzz_seconds}s per target)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    work=$(mktemp -d)
    cp -r "fuzz/seeds/$name/." "$work/" 2>/dev/null || true
    echo "--> $name"
    log=$(mktemp)
    status=0
    dict=fuzz/nms.dict
    case $name in
        fuzz_photo_*) dict=fuzz/photo.dict ;;
        fuzz_exchange_*) dict=fuzz/exchange.dict ;;
    esac
    # A per-input time limit keeps the run bounded should an input hang.
    "$target" -max_total_time="$fuzz_seconds" -timeout=20 -print_final_stats=1 -dict="$dict" "$work" \
        >"$log" 2>&1 || status=$?
    grep -E 'stat::number_of_executed_units|ERROR|SUMMARY' "$log" || true
    [ "$status" = 0 ] || { tail -50 "$log" >&2; echo "error: $name failed" >&2; exit 1; }
    rm -rf "$work" "$log"
done
echo "==> All tests passed."
