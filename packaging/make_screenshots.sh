#!/usr/bin/env bash
# Makes the AppStream screenshots with the game's own replays: the title and the main menu from
# the menu tour, a line of the story and a choice from the read-through of chapters 2 to 7.
#   make_screenshots.sh GAME ASSETS REPLAYS GENERATED_REPLAYS OUT
set -euo pipefail
game=$1 assets=$2 replays=$3 generated=$4 out=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$game" --offscreen --developer --replay "$replays/menu_tour.replay" --shots "$work/tour" \
  --save-dir "$work/tour-save" --cache-dir "$work/cache" --assets "$assets" --seed 1
cp -r "$generated/saves/chapters_02-07" "$work/story-save"
"$game" --offscreen --replay "$generated/chapters_02-07.replay" --shots "$work/story" \
  --save-dir "$work/story-save" --cache-dir "$work/cache" --assets "$assets" --seed 1
mkdir -p "$out"
cp "$work/tour/title.png" "$out/title.png"
cp "$work/tour/mainmenu_after_the_story.png" "$out/main-menu.png"
cp "$work/story/ch02_f12_response_a.png" "$out/dialogue.png"
cp "$work/story/ch02_f11_choice.png" "$out/choice.png"
echo "screenshots in $out"
