#!/usr/bin/env bash
# Builds the release build of Quorvane and starts the editor. Installs missing Debian packages.
set -euo pipefail
cd "$(dirname "$0")"
# Before anything is installed or built: without a display the editor could not start anyway.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "error: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start Quorvane from a desktop session." >&2
    exit 1
fi
scripts/ensure-packages.sh $(cat scripts/packages-build.txt)
echo "==> Release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
echo "==> Starting build/release/ui/quorvane"
exec build/release/ui/quorvane "$@"
