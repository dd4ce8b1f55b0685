#!/usr/bin/env bash
# The story screen's contact sheet: every speaker of the cast, the player, the start card, the look
# chooser, a choice of two and of three options (easing in and settled), a popup pair, a
# background mid-cross-fade, the name prompt at three window shapes and a 19.5:9 window, each
# photographed by the game itself from a replay and laid out in one labelled PNG.
# Usage: tools/art/story_contact_sheet.sh [BUILD_DIR] [OUT.png]
# (defaults: build/default and story-contact-sheet.png; needs a built game and ImageMagick.)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build/default}
out=${2:-story-contact-sheet.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=("$build/app/summerstory" --offscreen --assets "$build/assets" --seed 1)

play() {  # name, replay, window size
  mkdir -p "$work/$1" "$work/save-$1"
  SDL_AUDIODRIVER=none "${game[@]}" --replay "$2" --shots "$work/$1" --save-dir "$work/save-$1" \
    --window "$3" >/dev/null 2>&1
}
play story "$here/tools/replays/story_sheet.replay" 800x600
play wide "$here/tools/replays/story_sheet.replay" 1300x600
play tall "$here/tools/replays/story_sheet.replay" 600x1300
play sixteen "$here/tools/replays/story_sheet.replay" 1067x600
mkdir -p "$work/speakers"
SDL_AUDIODRIVER=none "$build/tools/gallery/summerstory_gallery" --offscreen --assets "$build/assets" \
  --replay "$here/tools/replays/story_sheet_speakers.replay" --shots "$work/speakers" \
  --save-dir "$work/save-speakers" >/dev/null 2>&1

tiles=()
add() {  # file, label
  [ -f "$1" ] || { echo "story_contact_sheet: $1 was not made" >&2; exit 1; }
  tiles+=(-label "$2" "$1")
}
for f in "$work"/speakers/speaker_*.png; do add "$f" "cast $(basename "$f" .png | tr -dc 0-9)"; done
for f in "$work"/story/*.png; do add "$f" "$(basename "$f" .png | tr _ ' ')"; done
add "$work/wide/04_name_prompt.png" "name prompt, 19.5:9 landscape"
add "$work/tall/04_name_prompt.png" "name prompt, 19.5:9 portrait"
add "$work/sixteen/04_name_prompt.png" "name prompt, 16:9"
add "$work/wide/07_sophia_line.png" "a line, 19.5:9 landscape"
add "$work/tall/07_sophia_line.png" "a line, 19.5:9 portrait"
add "$work/sixteen/12_popup_pair.png" "popups, 16:9"
montage -background '#6C8594' -fill '#FFF4DC' -pointsize 14 -geometry 420x315+6+6 -tile 5x "${tiles[@]}" "$out"
echo "story_contact_sheet: wrote $out"
