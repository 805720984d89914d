#!/bin/sh
# Peak memory and time of `quorvane-cli check` on inputs that once broke its shape: files of
# blank lines (each an unmatched line) and one value of 200,000 distinct characters the camera
# cannot edit. Usage: bench/check_shape.sh path/to/quorvane-cli [runs]
set -eu
cli=$1
runs=${2:-3}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

for mb in 1 10 16; do
    head -c $((mb * 1000000)) /dev/zero | tr '\0' '\n' >"$dir/blank-${mb}MB.nms"
done
python3 - "$dir/distinct-200k.nms" <<'PY'
import sys
chars, code = [], 0x100
while len(chars) < 200000:
    if not 0xD800 <= code <= 0xDFFF:
        chars.append(chr(code))
    code += 1
with open(sys.argv[1], "wb") as f:
    f.write(b"0,nikon,profile,x\n206,photoshop,Headline," + "".join(chars).encode() + b"\n")
PY

# Each input in turn, `runs` rounds: "file seconds peak-KiB" per run.
for round in $(seq "$runs"); do
    for file in "$dir"/blank-1MB.nms "$dir"/blank-10MB.nms "$dir"/blank-16MB.nms \
        "$dir"/distinct-200k.nms; do
        /usr/bin/time -f "$(basename "$file") %e %M" "$cli" check "$file" >/dev/null 2>"$dir/err" ||
            true
        tail -n 1 "$dir/err"
    done
done
