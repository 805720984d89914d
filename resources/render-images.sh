#!/usr/bin/env bash
# Renders the toolbar images and the application icon from the drawings in svg/ into the PNGs
# the window loads. Run it after changing a drawing and commit the PNGs; the build never renders.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

toolbar_images=(clear save open about savetocard clean)
icon_sizes=(16 24 32 48 64 72 96 128 256)

# The smallest icons have their own pixel-grid drawings; scaling the big one down blurs them.
icon_source_for() {
    case "$1" in
        16 | 24 | 32) echo "$here/svg/quorvane-$1.svg" ;;
        *) echo "$here/svg/quorvane.svg" ;;
    esac
}

# Renders one drawing at size x size and leaves every pixel fully opaque or fully transparent:
# the toolbar and the dock draw these images without blending, so a soft edge would show as a fringe.
# Transparent pixels are set to black and metadata is stripped, so a re-render gives the same bytes.
render_png() {
    local svg=$1 size=$2 out=$3
    rsvg-convert --width "$size" --height "$size" --output "$work/raw.png" "$svg"
    convert "$work/raw.png" -channel A -threshold 50% +channel \
        -background black -alpha background -strip PNG32:"$out"
    echo "rendered ${out#"$here"/} from ${svg#"$here"/}"
}

mkdir -p "$here/toolbar" "$here/icons"
# Each toolbar image also at twice its size, which the window draws on screens scaled by 1.5 or 2.
for name in "${toolbar_images[@]}"; do
    render_png "$here/svg/$name.svg" 16 "$here/toolbar/$name.png"
    render_png "$here/svg/$name.svg" 32 "$here/toolbar/$name-32.png"
done
for size in "${icon_sizes[@]}"; do
    render_png "$(icon_source_for "$size")" "$size" "$here/icons/quorvane-$size.png"
done
