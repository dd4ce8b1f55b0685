#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Safe to run again: it only calls apt-get when a package is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libzstd-dev
  libtomlplusplus-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  libespeak-ng-dev espeak-ng-data
  fonts-quicksand fonts-comfortaa fonts-open-sans
  xvfb xdotool xauth libx11-dev
  clang-14 libclang-rt-14-dev clang-tidy-14
  dpkg-dev lintian desktop-file-utils appstream
  imagemagick python3-fonttools fonts-lobster python3-shapely python3-svg.path
  graphviz
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing+=("$package") ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
