#!/usr/bin/env bash
# Measures the game: the first frame of the real summerstory binary against a bare SDL2 program
# (wall time from process start to exit and peak memory, alternating runs, medians and ratios),
# then the Google Benchmark suite (headless playthrough, chapter lint, save and load, a dialogue
# tick plus draw). Not part of tools/test.sh.
#
#   tools/bench.sh                 build (default preset) and measure
#   SUMMER_BUILD_DIR=DIR           use an existing build folder instead
#   SUMMER_BENCH_ASSETS=DIR        measure with another assets folder
#   SUMMER_BENCH_RUNS=N            alternating first-frame runs of each program (default 15)
#   extra arguments go to the benchmark binary (e.g. --benchmark_filter=Lint)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${SUMMER_BUILD_DIR:-}" ]]; then
  tools/setup.sh
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)"
  build_dir=build/default
else
  build_dir=$SUMMER_BUILD_DIR
fi
build_dir=$(cd "$build_dir" && pwd)
assets=${SUMMER_BENCH_ASSETS:-$build_dir/assets}
runs=${SUMMER_BENCH_RUNS:-15}

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

echo "== machine"
echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) CPUs," \
     "$(awk '/MemTotal/ {printf "%.0f GB", $2 / 1048576}' /proc/meminfo), $(uname -sr)," \
     "load $(cut -d' ' -f1-3 /proc/loadavg)"

# A display of our own: -displayfd picks a free display number and writes it when ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.05; done
[[ -s "$scratch/display" ]] || { echo "bench.sh: Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }

# The same driver settings for both programs: X11 on Xvfb, SDL's software renderer drawing
# straight into the window's framebuffer (no OpenGL).
export DISPLAY=":$(head -n1 "$scratch/display")"
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

# The title's first frame is drawn by the first tick and presented; then the replay quits.
printf 'wait 1\nquit\n' >"$scratch/first_frame.replay"
font=$(grep -m1 -o 'fonts/[^"]*\.ttf' "$assets/manifest/fonts.toml")
first_frame() {
  "$build_dir/bench/summer_bench_launch" "$@" "$runs" "$build_dir/bench/summer_bench_bare" "$assets/$font" -- \
    "$build_dir/app/summerstory" --assets "$assets" --save-dir "$scratch/save" \
    --replay "$scratch/first_frame.replay" 2> >(grep -v 'no sound' >&2)
}
# Twice: with SDL's dummy audio driver (the game opens the mixer, starts the title music and
# closes the device at exit, which waits for the audio thread), and with no audio driver (the
# game plays on silently, as on a machine without a sound device).
echo
echo "== first frame (Xvfb, x11, SDL_RENDER_DRIVER=software, SDL_FRAMEBUFFER_ACCELERATION=0, SDL_AUDIODRIVER=dummy)"
SDL_AUDIODRIVER=dummy first_frame
echo
echo "== first frame (the same, no audio driver: SDL_AUDIODRIVER=none)"
SDL_AUDIODRIVER=none first_frame
# A first start: the save folder, with the art cache and the measured text widths, goes before
# every run of the game.
echo
echo "== first frame, first start (no audio driver, a fresh save folder every run)"
SDL_AUDIODRIVER=none first_frame --fresh "$scratch/save"
echo
echo "== game benchmarks"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SUMMER_BENCH_ASSETS="$assets" \
  "$build_dir/bench/summer_benchmarks" "$@"
