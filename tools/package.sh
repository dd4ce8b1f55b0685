#!/usr/bin/env bash
# Builds the Release configuration with GCC (preset `release`), makes the Debian package with
# CPack and the AppStream screenshots with the game's replays, checks the package with lintian
# and its desktop entry and AppStream data with desktop-file-validate and appstreamcli, unpacks it
# into a scratch root with dpkg -x and plays the menu tour offscreen from the unpacked program and
# its assets, with HOME in a scratch folder, after which the art cache must be in the cache folder
# (without the first start's pictures, which the package carries) and the data folder hold only
# the player's files. Every validator's findings are printed; any error or warning fails the run,
# and so does a tour that fails or leaves its screenshots missing.
#   tools/package.sh     (the package and the screenshots are left in build/release/)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
echo "== release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
cmake --build --preset release --target summer_screenshots >/dev/null
echo "== package"
rm -f build/release/summerstory_*.deb
(cd build/release && cpack -G DEB >/dev/null)
package=$(ls build/release/summerstory_*.deb)
echo "$package"
dpkg-deb --field "$package" Depends

echo "== lintian"
# As root lintian says so on every run; that line is no finding.
findings=$(lintian --info "$package" 2>&1 | grep -v '^running with root privileges' || true)
[ -n "$findings" ] && echo "$findings"
if grep -q '^[EW]:' <<<"$findings"; then echo "package.sh: lintian found faults" >&2; exit 1; fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg -x "$package" "$root"
echo "== desktop-file-validate"
desktop-file-validate "$root"/usr/share/applications/*.desktop
echo "== appstreamcli validate"
# --no-net: the screenshots' URLs are where they will be published, not fetched here.
appstreamcli validate --no-net --pedantic --explain "$root"/usr/share/metainfo/*.metainfo.xml

echo "== installed program plays the menu tour"
# The font packages the game depends on stand installed: the scratch root sees the system's fonts.
ln -s /usr/share/fonts "$root/usr/share/fonts"
mkdir -p "$scratch/home"
env -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME="$scratch/home" \
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$root/usr/games/summerstory" --offscreen --developer --replay tools/replays/menu_tour.replay \
  --shots "$scratch/shots" --seed 1
want=$(grep -c '^shot ' tools/replays/menu_tour.replay)
got=$(find "$scratch/shots" -name '*.png' | wc -l)
if [ "$got" -ne "$want" ]; then
  echo "package.sh: the tour took $got of its $want screenshots" >&2
  exit 1
fi
echo "the installed game played the tour: $got screenshots"
# The per-user folders by the conventions: the art cache in the cache folder, nothing but the
# player's own files in the data folder.
data=$scratch/home/.local/share/vantrel/summerstory
cache=$scratch/home/.cache/vantrel/summerstory
entries=$(find "$cache/art" -name '*.art' | wc -l)
if [ "$entries" -eq 0 ]; then echo "package.sh: no art cache in $cache" >&2; exit 1; fi
# The first start's pictures come with the package, and the installed game reads them there: none
# of them is rasterised again into the cache.
shipped=$root/usr/share/summerstory/rasterised
if [ "$(find "$shipped" -name '*.art' 2>/dev/null | wc -l)" -eq 0 ]; then
  echo "package.sh: the package carries no rasterised pictures in $shipped" >&2
  exit 1
fi
for picture in "$shipped"/*.art; do
  if [ -e "$cache/art/$(basename "$picture")" ]; then
    echo "package.sh: the installed game rasterised $(basename "$picture") again instead of reading it from the package" >&2
    exit 1
  fi
done
# (The save, the preferences, the resume record, the record of lines seen, which skipping reads,
# and the history of lines read. None can be made again.)
others=$(find "$data" -mindepth 1 -maxdepth 1 ! -name savegame.ini ! -name preferences.ini ! -name 'resume*' \
  ! -name seen-lines.txt ! -name history.txt)
if [ -n "$others" ]; then echo "package.sh: not the player's files, in the data folder: $others" >&2; exit 1; fi
echo "art cache: $entries entries, $(du -sk "$cache/art" | cut -f1) KB in $cache/art; data folder: $(ls "$data" | tr '\n' ' ')"
