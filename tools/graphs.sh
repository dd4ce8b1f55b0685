#!/usr/bin/env bash
# Draws the flow of every chapter of the story into docs/graphs/: chapter_NN.dot (what
# `summerstory --graph N` prints) and chapter_NN.svg (drawn from it by Graphviz's dot). Run it after
# changing a chapter and commit the graphs with the chapter: a test checks that the DOT files are
# those of the chapters as they stand.
#   tools/graphs.sh [PRESET]     (default preset: default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
command -v dot >/dev/null || tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j 8 --target summerstory >/dev/null
game="build/$preset/app/summerstory"
# How many chapters there are is the chapter list's to say.
count=$("$game" --stats --json content/chapters |
        python3 -c 'import json, sys; print(len(json.load(sys.stdin)["chapters"]))')
mkdir -p docs/graphs
rm -f docs/graphs/chapter_*.dot docs/graphs/chapter_*.svg
for number in $(seq 1 "$count"); do
  name="docs/graphs/chapter_$(printf %02d "$number")"
  "$game" --graph "$number" content/chapters > "$name.dot"
  dot -Tsvg "$name.dot" -o "$name.svg"
done
echo "docs/graphs: $count chapter graphs"
