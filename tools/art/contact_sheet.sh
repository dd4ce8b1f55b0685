#!/usr/bin/env bash
# Renders SVG art through the game's rasteriser and lays the results side by side in one PNG,
# to compare related sprites (looks, buttons, backdrops) at a glance.
# Usage: tools/art/contact_sheet.sh OUT.png SCALE FILE.svg...
# Needs the checker built from tools/art/svg_to_png.cpp as $SVG_TO_PNG (default: svg_to_png on PATH)
# and ImageMagick's montage.
set -euo pipefail
out=$1; scale=$2; shift 2
render=${SVG_TO_PNG:-svg_to_png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
index=0
for file in "$@"; do
  width=$(grep -o 'width="[0-9.]*"' "$file" | head -1 | tr -dc '0-9.')
  height=$(grep -o 'height="[0-9.]*"' "$file" | head -1 | tr -dc '0-9.')
  png=$(printf '%s/%04d.png' "$work" "$index")
  "$render" "$file" "$png" "$(echo "$width * $scale / 1" | bc)" "$(echo "$height * $scale / 1" | bc)"
  index=$((index + 1))
done
montage -background '#6C8594' -geometry +6+6 -tile 6x "$work"/*.png "$out"
