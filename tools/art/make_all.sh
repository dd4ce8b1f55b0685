#!/usr/bin/env bash
# Regenerates every interface sprite and menu backdrop from the generators in this folder.
# Needs python3 with python3-fonttools, and the fonts-quicksand and fonts-lobster packages.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for generator in make_buttons make_logos make_player_art make_adverts make_backdrops; do
  python3 "$here/$generator.py"
done
rm -rf "$here/__pycache__"
