#!/usr/bin/env bash
# Installs the Debian packages given as arguments that are not installed yet.
# Sourced or run by ./test.sh and ./run.sh; says what it does, uses sudo when not root.
set -euo pipefail
missing=()
for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]} == 0)); then
    echo "==> All required Debian packages are installed."
    exit 0
fi
sudo=""
if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=sudo
fi
echo "==> Installing missing Debian packages: ${missing[*]}"
echo "==> apt-get update"
$sudo apt-get update -qq
echo "==> apt-get install ${missing[*]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
