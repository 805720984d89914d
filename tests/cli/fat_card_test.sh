#!/usr/bin/env bash
# Saves onto a FAT-formatted card image (mounted through FUSE, no root mount needed) twice, as a
# photographer re-saving a preset would: the second save must replace the first in place of it.
# Skips (77) where FUSE is not available.
set -euo pipefail
cli=$1
command -v mkfs.vfat >/dev/null && command -v fusefat >/dev/null && [ -w /dev/fuse ] || exit 77
work=$(mktemp -d)
card=$work/card
cleanup() { fusermount -u "$card" 2>/dev/null || umount "$card" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
truncate -s 8M "$work/card.img"
mkfs.vfat "$work/card.img" >/dev/null
mkdir "$card"
fusefat -o rw+ "$work/card.img" "$card" >/dev/null 2>&1 || exit 77

printf '{"Profile": "First"}' | "$cli" write "$work/first.nms"
printf '{"Profile": "Second", "City": "Lyon"}' | "$cli" write "$work/second.nms"
"$cli" card "$card" "$work/first.nms" >/dev/null
"$cli" card "$card" "$work/second.nms" >/dev/null
ln -s "$card/NIKON/IPTC/NCIPTC01.NMS" "$work/link.NMS"
printf '{"Profile": "Second", "City": "Lyon"}' | "$cli" write "$work/link.NMS"

cmp "$card/NIKON/IPTC/NCIPTC01.NMS" "$work/second.nms"
[ -L "$work/link.NMS" ] || { echo "the link was replaced by a file" >&2; exit 1; }
left=$(ls -A "$card/NIKON/IPTC")
[ "$left" = NCIPTC01.NMS ] || { echo "stray files on the card: $left" >&2; exit 1; }
echo "FAT card: preset replaced twice, nothing else left on the card"
