#!/usr/bin/env bash
# Times the editor's start-up against a bare window with the same widgets (startup_compare.cpp).
#   tests/ui/startup_compare.sh [BUILD_DIR]     (default build/dev; ROUNDS=60)
# The two start in turns, so that a busy moment of the machine slows both alike; the medians and
# their ratio are printed. Without a display the offscreen platform is used; under X the window
# really maps.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/dev}
program=$build/tests/ui/startup_compare
rounds=${ROUNDS:-60}
[ -x "$program" ] || { echo "error: $program not built (cmake --build --preset dev)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi

elapsed_us() {
    local start end
    start=$(date +%s%N)
    "$program" "$1" 2>/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

declare -a bare editor
for _ in 1 2 3; do "$program" bare 2>/dev/null; "$program" editor 2>/dev/null; done  # warm-up
for ((i = 0; i < rounds; i++)); do
    bare+=("$(elapsed_us bare)")
    editor+=("$(elapsed_us editor)")
done
bare_median=$(printf '%s\n' "${bare[@]}" | median)
editor_median=$(printf '%s\n' "${editor[@]}" | median)
awk -v b="$bare_median" -v e="$editor_median" -v n="$rounds" 'BEGIN {
    printf "bare window  %7.1f ms (median of %d)\n", b / 1000, n
    printf "editor       %7.1f ms (median of %d)\n", e / 1000, n
    printf "editor / bare  %.3f\n", e / b
}'
