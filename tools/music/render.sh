#!/usr/bin/env bash
# Renders the game's music: every tools/music/<name>.abc becomes
# assets/music/<name>.ogg, a seamless loop of exactly its loop length.
#
#   tools/music/render.sh              render every track
#   tools/music/render.sh bgm_menu     render the named tracks only
#   tools/music/render.sh --check      only measure the committed .ogg files
#
# Each .abc names its loop length in a comment, "% loop-bars: N", and gives
# M: and Q: (as Q:1/4=bpm) in its header. The synthesiser lets the last notes
# ring out past the loop end; that tail is mixed back into the start of the
# loop, so the end flows into the beginning the way it would if the piece were
# played round and round. README.md beside this script tells the whole story.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out_dir="$(cd "$here/../.." && pwd)/assets/music"
rate=44100
quality=4
target_rms=-17   # dBFS, see render()
ceiling=-1       # dBFS, highest peak allowed
# Sound font: FluidR3 GM (package fluid-soundfont-gm) unless SOUNDFONT says otherwise.
soundfont="${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}"

need() { # need COMMAND PACKAGE
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "render.sh: '$1' not found: install the Debian package $2 (apt-get install $2)" >&2
        exit 1
    fi
}

check_tools() {
    need abc2midi abcmidi
    need fluidsynth fluidsynth
    need sox sox
    need oggenc vorbis-tools
    if ! sox -h 2>/dev/null | grep -qw vorbis; then
        echo "render.sh: sox cannot read Ogg Vorbis: install libsox-fmt-all" >&2
        exit 1
    fi
    if [[ ! -r "$soundfont" ]]; then
        echo "render.sh: sound font $soundfont not found: install fluid-soundfont-gm" >&2
        echo "           (or set SOUNDFONT to another General MIDI .sf2 file)" >&2
        exit 1
    fi
}

# Loop length in samples, from "% loop-bars:", "M:" and "Q:1/4=" of an .abc file.
loop_samples() {
    awk -v rate="$rate" '
        /^% *loop-bars:/ { sub(/^% *loop-bars: */, ""); bars = $1 + 0 }
        /^M:/ && !meter  { m = substr($0, 3); gsub(/ /, "", m); split(m, p, "/"); meter = 1
                           quarters = p[1] * 4 / p[2] }
        /^Q:1\/4=/ && !bpm { bpm = substr($0, 7) + 0 }
        END {
            if (!bars || !quarters || !bpm) { print "missing loop-bars, M: or Q:1/4=" > "/dev/stderr"; exit 1 }
            printf "%d\n", bars * quarters * 60 / bpm * rate + 0.5
        }' "$1"
}

# Prints length, size, peak, RMS and the loop joint of one .ogg file. The joint
# is the step from the last sample back to the first, per channel, beside the
# largest step between neighbouring samples just before and just after it: a
# click would show as a joint step far above its neighbours.
report() {
    local f="$1" name
    name="$(basename "$f" .ogg)"
    local len size peak rms
    len="$(soxi -D "$f")"
    size="$(stat -c %s "$f")"
    read -r peak rms < <(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ {p=$4} /^RMS lev dB/ {r=$4} END {print p, r}')
    local joint
    joint="$( { sox "$f" -t dat - trim -32s; sox "$f" -t dat - trim 0 32s; } | awk '
        /^;/ { next }
        { n++; l[n] = $2; r[n] = $3 }
        END {
            # samples 1..32 are the end of the loop, 33..64 its start
            for (i = 2; i <= n; i++) if (i != 33) {
                d = l[i] - l[i-1]; if (d < 0) d = -d; if (d > ml) ml = d
                d = r[i] - r[i-1]; if (d < 0) d = -d; if (d > mr) mr = d
            }
            jl = l[33] - l[32]; if (jl < 0) jl = -jl
            jr = r[33] - r[32]; if (jr < 0) jr = -jr
            ok = (jl <= 2 * ml + 0.002 && jr <= 2 * mr + 0.002) ? "ok" : "CLICK?"
            printf "joint L %.4f (near %.4f) R %.4f (near %.4f) %s", jl, ml, jr, mr, ok
        }')"
    printf '%-24s %6.2f s %5d KB  peak %6s dB  RMS %6s dB  %s\n' \
        "$name" "$len" $((size / 1024)) "$peak" "$rms" "$joint"
}

render() {
    local name="$1" src="$here/$1.abc"
    [[ -r "$src" ]] || { echo "render.sh: no source $src" >&2; exit 1; }
    local n
    n="$(loop_samples "$src")"
    abc2midi "$src" -o "$work/$name.mid" >"$work/$name.abc2midi.log" 2>&1 ||
        { cat "$work/$name.abc2midi.log" >&2; exit 1; }
    if grep -qi "error" "$work/$name.abc2midi.log"; then
        cat "$work/$name.abc2midi.log" >&2; exit 1
    fi
    grep -i "warning" "$work/$name.abc2midi.log" | sed "s/^/$name.abc: /" >&2 || true
    # Float output, so that a loud passage cannot clip before normalising.
    if ! fluidsynth -n -i -q -r "$rate" -g 0.4 -o audio.file.format=float \
            -F "$work/$name.raw.wav" "$soundfont" "$work/$name.mid" >"$work/$name.fluidsynth.log" 2>&1 ||
        [[ ! -s "$work/$name.raw.wav" ]]; then
        cat "$work/$name.fluidsynth.log" >&2
        echo "render.sh: fluidsynth could not render $name" >&2; exit 1
    fi
    local total
    total="$(soxi -s "$work/$name.raw.wav" 2>/dev/null)"
    if (( total <= n )); then
        echo "render.sh: $name rendered shorter ($total) than its loop ($n samples)" >&2; exit 1
    fi
    sox -R -V1 "$work/$name.raw.wav" "$work/$name.body.wav" trim 0 "${n}s"
    sox -R -V1 "$work/$name.raw.wav" "$work/$name.tail.wav" trim "${n}s"
    if (( total - n >= n )); then
        echo "render.sh: $name has a tail longer than its loop" >&2; exit 1
    fi
    # Mix at unity gain (sox -m would halve both).
    sox -R -m -v 1 "$work/$name.body.wav" -v 1 "$work/$name.tail.wav" "$work/$name.loop.wav"
    # Level: bring the track to an RMS of $target_rms dBFS so that tracks
    # following each other sound equally loud, but never let a peak go above
    # $ceiling dBFS (quiet, peaky tracks end up a little softer instead).
    local gain
    gain="$(sox "$work/$name.loop.wav" -n stats 2>&1 | awk -v t="$target_rms" -v c="$ceiling" '
        /^Pk lev dB/ { p = $4 } /^RMS lev dB/ { r = $4 }
        END { g = t - r; if (p + g > c) g = c - p; printf "%.2f\n", g }')"
    sox -R "$work/$name.loop.wav" -b 16 "$work/$name.level.wav" gain "$gain"
    # The loop's first sample carries on the sound of its last bar, so a cold
    # start there would step out of silence with a tick. Turn the loop round a
    # little instead: start it at the quietest sample of the last 20 ms before
    # the bar line. Going round the loop nothing changes; only the very first
    # play begins a few milliseconds early, at near silence.
    local back
    back="$(sox "$work/$name.level.wav" -t dat - trim -882s | awk '
        /^;/ { next }
        { n++; a = $2 < 0 ? -$2 : $2; b = $3 < 0 ? -$3 : $3; v[n] = a > b ? a : b }
        END { best = 0; bv = 2; for (i = 1; i <= n; i++) if (v[i] < bv) { bv = v[i]; best = n - i + 1 }
              print best }')"
    sox "$work/$name.level.wav" "$work/$name.front.wav" trim 0 "$((n - back))s"
    sox "$work/$name.level.wav" "$work/$name.back.wav" trim "$((n - back))s"
    sox "$work/$name.back.wav" "$work/$name.front.wav" "$work/$name.wav"
    local got
    got="$(soxi -s "$work/$name.wav")"
    (( got == n )) || { echo "render.sh: $name loop is $got samples, expected $n" >&2; exit 1; }
    oggenc -Q -q "$quality" -s 1 -o "$out_dir/$name.ogg" "$work/$name.wav"
    report "$out_dir/$name.ogg"
}

check_tools
mkdir -p "$out_dir"

if [[ "${1:-}" == "--check" ]]; then
    for f in "$out_dir"/*.ogg; do report "$f"; done
    exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if (( $# )); then
    names=("$@")
else
    names=()
    for f in "$here"/*.abc; do names+=("$(basename "$f" .abc)"); done
fi
for name in "${names[@]}"; do render "$name"; done
