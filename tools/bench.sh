#!/usr/bin/env bash
# Measures the game: the first frame of the real summerstory binary against a bare SDL2 program
# (wall time from process start to exit and peak memory, alternating runs, medians and ratios),
# the start and the lint with a story 8 times as long, the idle cost on a still dialogue line,
# the frame times and peak memory of a whole playthrough in a window, what linking SDL_image and
# SDL_mixer would cost, then the Google Benchmark suite (headless playthrough, chapter lint and
# line check, save and load, a dialogue tick plus draw). Not part of tools/test.sh.
#
#   tools/bench.sh                 build (default preset) and measure
#   SUMMER_BUILD_DIR=DIR           use an existing build folder instead
#   SUMMER_BENCH_ASSETS=DIR        measure with another assets folder
#   SUMMER_BENCH_RUNS=N            alternating first-frame runs of each program (default 15)
#   SUMMER_BENCH_PACE=N            ticks between taps at a reader's pace in the frame runs (default 12)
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

# Wall time of a command in ms, the median of N runs.
median_ms() {
  local n=$1; shift
  local times=()
  for _ in $(seq "$n"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "bench.sh: $* failed" >&2; exit 1; }
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'
}

# The story several times as long (about 8 times the text: each chapter's plain lines told again
# before its end), for how the start and the lint grow.
grown="$scratch/grown_assets"
python3 bench/grow_story.py "$assets" "$grown" 10
echo
echo "== first frame with the story about 8 times as long (no audio driver)"
SDL_AUDIODRIVER=none first_frame | tee "$scratch/today.txt" | grep summerstory | sed 's/^/  today: /'
SDL_AUDIODRIVER=none \
  "$build_dir/bench/summer_bench_launch" "$runs" "$build_dir/bench/summer_bench_bare" "$assets/$font" -- \
  "$build_dir/app/summerstory" --assets "$grown" --save-dir "$scratch/save_grown" \
  --replay "$scratch/first_frame.replay" 2> >(grep -v 'no sound' >&2) >"$scratch/grown.txt"
grep summerstory "$scratch/grown.txt" | sed 's/^/  grown: /'
today_ms=$(awk '/summerstory/ { print $2 }' "$scratch/today.txt")
grown_ms=$(awk '/summerstory/ { print $2 }' "$scratch/grown.txt")
echo "  start with the grown story / today's: $(awk -v a="$grown_ms" -v b="$today_ms" 'BEGIN { printf "%.2fx", a / b }') (target 1.20x)"
lint_today=$(median_ms 9 "$build_dir/app/summerstory" --assets "$assets" --lint)
lint_grown=$(median_ms 9 "$build_dir/app/summerstory" --assets "$grown" --lint)
echo "  --lint: today $lint_today ms, grown $lint_grown ms: $(awk -v a="$lint_grown" -v b="$lint_today" 'BEGIN { printf "%.2fx", a / b }') (target 8x)"

# Idle: the game sits on chapter 1's first line in a window for 20 s; the CPU time it takes
# (user and system, every thread, and the main thread alone) as a share of one core.
printf 'type Sam\nwait 30\ntap 400 300\nwait 90\ntap button_newgame\nwait 60\ntap 400 590\nwait 1800\nquit\n' \
  >"$scratch/idle.replay"
clock_ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "$1"; }
idle() {
  local label=$1; shift
  env "$@" "$build_dir/app/summerstory" --assets "$assets" --save-dir "$scratch/save" \
    --replay "$scratch/idle.replay" 2>/dev/null &
  local pid=$!
  sleep 6  # the start, the title, the menu and the first line
  local all0 main0 all1 main1
  all0=$(cpu_ticks "/proc/$pid/stat"); main0=$(cpu_ticks "/proc/$pid/task/$pid/stat")
  sleep 20
  all1=$(cpu_ticks "/proc/$pid/stat"); main1=$(cpu_ticks "/proc/$pid/task/$pid/stat")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v label="$label" -v a="$((all1 - all0))" -v m="$((main1 - main0))" -v hz="$clock_ticks" \
    'BEGIN { printf "  %-44s %5.2f %% of a core (main thread %5.2f %%)\n", label, 100 * a / hz / 20, 100 * m / hz / 20 }'
}
echo
echo "== idle on a dialogue line, 20 s in a window (targets: 1 % software, 3 % GL)"
idle "software renderer, music playing (dummy audio)" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
idle "software renderer, no audio driver" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none
idle "GL (llvmpipe), music playing (dummy audio)" SDL_RENDER_DRIVER=opengl SDL_FRAMEBUFFER_ACCELERATION=1 \
  SDL_AUDIODRIVER=dummy

# Frame times: the whole road in a window, every step of the loop's main-thread work; at a
# reader's pace and with taps as fast as the ticks, on a first start and a warm one.
pace=${SUMMER_BENCH_PACE:-12}
echo
echo "== frames of a whole playthrough in a window (no step over 16.7 ms; dummy audio)"
for run in "first start:$pace" "warm start:$pace" "first start:0" "warm start:0"; do
  kind=${run%%:*}
  ticks=${run##*:}
  [[ "$kind" == "first start" ]] && rm -rf "$scratch/save_frames"
  echo "  $kind, $([[ "$ticks" == 0 ]] && echo "taps as fast as the ticks" || echo "a tap every $ticks ticks after the last"):"
  extra=()
  [[ "$kind" == "warm start" && "$ticks" == 0 ]] && extra=("$build_dir/app/summerstory")
  SDL_AUDIODRIVER=dummy "$build_dir/bench/summer_bench_frames" "$assets" "$scratch/save_frames" "$ticks" \
    "${extra[@]}" 2> >(grep -v 'no sound' >&2)
done

# Run-time opening of SDL_image and SDL_mixer: what linking them would cost before main.
echo
echo "== a program that does nothing, linked as the game is and with SDL_image and SDL_mixer too"
echo "  as the game links (SDL2, SDL2_ttf): $(median_ms 31 "$build_dir/bench/summer_bench_links_game") ms;" \
     "with SDL_image and SDL_mixer: $(median_ms 31 "$build_dir/bench/summer_bench_links_all") ms"

echo
echo "== game benchmarks"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SUMMER_BENCH_ASSETS="$assets" \
  "$build_dir/bench/summer_benchmarks" "$@"
