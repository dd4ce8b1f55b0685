#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (page, wasm, packed assets).
#   tools/web.sh          install what is missing, build the libraries once, build the game
#   tools/web.sh --test   the same, then play it in headless chromium and compare with the desktop
#   tools/web.sh --serve  the same, then serve build/web on http://127.0.0.1:8023/
# The SDL libraries are built from Debian's own source packages with Debian's emscripten,
# once, into a cache folder outside the repository (SUMMER_WEB_CACHE, by default
# ~/.cache/summer-story-web); nothing of them is committed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${SUMMER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/summer-story-web}
prefix=$cache/prefix
jobs=${SUMMER_WEB_JOBS:-8}
mode=${1:-build}

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

log() { printf '[web] %s\n' "$*"; }

# Debian's packages for the toolchain and the browser test; apt-get runs only when one is missing.
install_packages() {
  local packages=(emscripten nodejs npm cmake ninja-build dpkg-dev chromium python3)
  local missing=() package status
  for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in *"install ok installed"*) ;; *) missing+=("$package") ;; esac
  done
  # The machine may carry its own node and npm outside Debian's packages: that is enough.
  if command -v node >/dev/null && command -v npm >/dev/null; then
    local keep=()
    for package in "${missing[@]}"; do
      case "$package" in nodejs | npm) ;; *) keep+=("$package") ;; esac
    done
    missing=("${keep[@]}")
  fi
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
}

# A deb-src list made from the machine's own Debian sources (same archives, same suites), so that
# apt-get source finds the very versions of SDL and friends that the desktop build uses.
add_source_list() {
  local list=/etc/apt/sources.list.d/summer-story-web-src.sources
  [ -f "$list" ] && return 0
  local generated
  generated=$(
    {
      [ -f /etc/apt/sources.list ] && cat /etc/apt/sources.list
      for file in /etc/apt/sources.list.d/*.list; do [ -f "$file" ] && cat "$file"; done
    } | awk '$1 == "deb" && /debian/ {
          uris = ""; suite = ""; comps = ""; i = 2
          if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
          printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
          for (j = i + 2; j <= NF; j++) printf " %s", $j
          printf "\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n"
        }'
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      # One stanza per paragraph; keep the Debian ones whose types hold "deb", as deb-src.
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ {
             out = ""
             n = split($0, lines, "\n")
             for (k = 1; k <= n; k++) {
               if (lines[k] ~ /^#/) continue
               if (lines[k] ~ /^Types:/) lines[k] = "Types: deb-src"
               out = out lines[k] "\n"
             }
             printf "%s\n", out
           }' "$file"
    done
  )
  if [ -z "$generated" ]; then
    echo "web.sh: found no Debian entry in the apt sources to make a deb-src list from" >&2
    exit 1
  fi
  log "adding $list"
  printf '%s\n' "$generated" | "${as_root[@]}" tee "$list" >/dev/null
  "${as_root[@]}" apt-get update -q
}

# Emscripten's own cache as Debian ships it is frozen; the build needs a writable copy.
prepare_emscripten() {
  mkdir -p "$cache"
  if [ ! -d "$cache/emcache" ]; then
    log "copying emscripten's cache"
    cp -a /usr/share/emscripten/cache "$cache/emcache.tmp"
    mv "$cache/emcache.tmp" "$cache/emcache"
  fi
  cat >"$cache/emscripten.config" <<EOF
import os
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '$(command -v node)'
CACHE = '$cache/emcache'
FROZEN_CACHE = False
EOF
  # Debian's configuration says where LLVM and binaryen are; keep it when it differs from the above.
  if [ -f /usr/share/emscripten/.emscripten ]; then
    grep -E '^(LLVM_ROOT|BINARYEN_ROOT) *=' /usr/share/emscripten/.emscripten >>"$cache/emscripten.config" || true
  fi
  export EM_CONFIG=$cache/emscripten.config
  # The optimising link needs acorn, which Debian keeps in its own node folder.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}

fetch_sources() {
  mkdir -p "$cache/src"
  local wanted=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz)
  local package
  for package in "${wanted[@]}"; do
    if ! ls -d "$cache/src/$package"-[0-9]*/ >/dev/null 2>&1; then
      log "fetching the source of $package"
      (cd "$cache/src" && apt-get source -q "$package" >/dev/null)
    fi
  done
}

source_dir() { ls -d "$cache/src/$1"-[0-9]*/ | head -n 1; }

# One static library into the shared prefix; skipped once it is installed.
build_library() {
  local name=$1 source=$2
  shift 2
  [ -f "$cache/built-$name" ] && return 0
  log "building $name for the web"
  local build=$cache/build/$name
  rm -rf "$build"
  emcmake cmake -S "$source" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$cache/build-$name.log" 2>&1 ||
    { tail -n 30 "$cache/build-$name.log"; exit 1; }
  cmake --build "$build" -j "$jobs" >>"$cache/build-$name.log" 2>&1 &&
    cmake --install "$build" >>"$cache/build-$name.log" 2>&1 ||
    { tail -n 30 "$cache/build-$name.log"; exit 1; }
  touch "$cache/built-$name"
}

# harfbuzz 6.0's exported CMake configuration names an include folder "/harfbuzz" and a stray
# Threads::Threads; SDL2_ttf reads it, so it is mended once after the install.
mend_harfbuzz_config() {
  local config
  for config in "$prefix"/lib/cmake/harfbuzz/*.cmake; do
    [ -f "$config" ] || continue
    sed -i -e "s|\"/harfbuzz\"|\"$prefix/include/harfbuzz\"|g" \
      -e 's|;Threads::Threads||g' -e 's|Threads::Threads;||g' -e 's|Threads::Threads||g' "$config"
  done
}

build_libraries() {
  [ -f "$cache/built-all" ] && return 0
  mkdir -p "$cache/build"
  # SDL2's configure is the slowest step; the font libraries build beside it.
  build_library sdl2 "$(source_dir libsdl2)" -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF &
  local sdl=$!
  (
    build_library freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
      -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
    build_library harfbuzz "$(source_dir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF \
      -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
    mend_harfbuzz_config
  ) &
  local fonts=$!
  wait "$sdl"
  wait "$fonts"
  build_library sdl2-image "$(source_dir libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF &
  local image=$!
  build_library sdl2-mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF &
  local mixer=$!
  build_library sdl2-ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF &
  local ttf=$!
  wait "$image"
  wait "$mixer"
  wait "$ttf"
  touch "$cache/built-all"
}

install_packages
add_source_list
prepare_emscripten
fetch_sources
build_libraries

# toml++ is header-only: its headers go into the prefix, where the cross build looks.
if [ ! -f "$prefix/include/toml++/toml.h" ]; then
  mkdir -p "$prefix/include"
  cp -r /usr/include/toml++ "$prefix/include/"
fi

export SUMMER_WEB_PREFIX=$prefix
cd "$root"
log "building the game for the web"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
log "the page is in $root/build/web/ ($(du -cb build/web/index.* | tail -n 1 | cut -f 1) bytes)"

case "$mode" in
  --serve)
    log "serving http://127.0.0.1:8023/ (Ctrl+C ends it)"
    exec python3 -m http.server 8023 --bind 127.0.0.1 --directory build/web
    ;;
  --test)
    # puppeteer-core from npm drives Debian's chromium; kept in the cache, not in the repository.
    if [ ! -f "$cache/node/node_modules/puppeteer-core/package.json" ]; then
      log "installing puppeteer-core from npm"
      mkdir -p "$cache/node"
      (cd "$cache/node" && npm install --no-audit --no-fund --no-save --prefix . puppeteer-core@24.43.1 >/dev/null)
    fi
    # The desktop game gives the reference screens and trace.
    log "building the desktop game for the reference"
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$jobs" --target summerstory >/dev/null
    log "playing it in headless chromium"
    NODE_PATH=$cache/node/node_modules node tests/web/browser_test.js --page build/web \
      --game build/default/app/summerstory --out build/web-test
    ;;
  build) ;;
  *)
    echo "usage: tools/web.sh [--test | --serve]" >&2
    exit 2
    ;;
esac
