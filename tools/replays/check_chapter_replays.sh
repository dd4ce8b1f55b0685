#!/usr/bin/env bash
# Writes the chapter replays afresh from the chapter files and plays each offscreen from the save
# it starts from: every group must play through to the save at the end of its last chapter. A
# replay that taps past a choice, or waits where the story wants a tap, stalls before it.
#   check_chapter_replays.sh GAME ASSETS GENERATOR
set -euo pipefail
game=$1 assets=$2 generator=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$generator" --out "$work" --saves "$work/saves" --quiet
status=0
play() {
  local name=$1 last=$2
  if ! "$game" --offscreen --replay "$work/$name.replay" --save-dir "$work/saves/$name" \
       --cache-dir "$work/cache/$name" --shots "$work/shots/$name" --assets "$assets" --seed 1 --trace >"$work/$name.trace" 2>"$work/$name.err"; then
    echo "$name: the game failed:"; cat "$work/$name.err"; return 1
  fi
  if ! grep -q " save chapter=$((10#$last + 1))\$" "$work/$name.trace"; then
    echo "$name: never reaches the save after chapter $last; the trace ends with:"
    tail -5 "$work/$name.trace"
    return 1
  fi
}
for replay in "$work"/chapters_*.replay; do
  name=$(basename "$replay" .replay)
  last=${name#chapters_??-}
  last=${last%%_*}
  play "$name" "$last" &
done
for job in $(jobs -p); do wait "$job" || status=1; done
[ $status -eq 0 ] && echo "every chapter replay plays through"
exit $status
