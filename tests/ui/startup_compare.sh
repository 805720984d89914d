#!/usr/bin/env bash
# Times the editor's start-up against a bare window with the same widgets (startup_compare.cpp).
#   tests/ui/startup_compare.sh [BUILD_DIR]     (default build/dev; needs hyperfine)
# Without a display the offscreen platform is used; under X the window really maps.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/dev}
program=$build/tests/ui/startup_compare
[ -x "$program" ] || { echo "error: $program not built (cmake --build --preset dev)" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "error: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
hyperfine --warmup 5 --runs "${RUNS:-40}" -N "$program bare" "$program editor"
