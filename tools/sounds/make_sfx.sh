#!/usr/bin/env bash
# Makes the game's sound effects from nothing but sox synthesis:
#   assets/sounds/sfx_thud.ogg    a heavy, soft thud (something dropped, a door bumped)
#   assets/sounds/sfx_button.ogg  a short, friendly UI pop
#
#   tools/sounds/make_sfx.sh
#
# Decays are shaped with sox's "exp" wave as an amplitude modulator: one cycle
# of it, falling from full level, over the length of the sound. Every effect
# fades in over 3 ms and out to zero, with 5 ms of silence at both ends, so it
# starts and ends at silence. The thud peaks at -7 dBFS because one scene plays it twice at
# the same moment, and two overlapping copies must not clip.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out_dir="$(cd "$here/../.." && pwd)/assets/sounds"
rate=44100

need() { # need COMMAND PACKAGE
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "make_sfx.sh: '$1' not found: install the Debian package $2 (apt-get install $2)" >&2
        exit 1
    fi
}
need sox sox
need oggenc vorbis-tools

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out_dir"

gen() { sox -R -V1 -n -r "$rate" -c 1 -b 16 "$@"; }

# --- sfx_thud: 0.61 s ---------------------------------------------------
len=0.6
env_hz=1.6667   # one decay cycle over the whole sound
# The body: a low sine falling from 95 to 38 Hz, dying away by 50 dB.
gen "$work/body.wav" synth "$len" sine 95/38 synth "$len" exp amod "$env_hz" 0 0 0 25
# The impact: brown noise, dark and quick (120 dB over the length).
gen "$work/hit.wav" synth "$len" brownnoise synth "$len" exp amod "$env_hz" 0 0 0 60 \
    gain -6 lowpass 900
# A dull wooden knock that gives the floor a surface.
gen "$work/knock.wav" synth "$len" sine 210/150 synth "$len" exp amod "$env_hz" 0 0 0 45
# Its upper partial, shorter still, so that small phone speakers hear the thud too.
gen "$work/knock2.wav" synth "$len" sine 330/240 synth "$len" exp amod "$env_hz" 0 0 0 70
# Mixed at low volumes so that the sum cannot clip; "gain -n" sets the level after.
sox -R -V1 -m -v 0.4 "$work/body.wav" -v 0.24 "$work/hit.wav" -v 0.24 "$work/knock.wav" \
    -v 0.18 "$work/knock2.wav" \
    -b 16 "$work/thud_mix.wav" \
    highpass 28 lowpass 1200 fade q 0.003 "$len" 0.12 gain -n -7 pad 0.005 0.005
oggenc -Q -q 5 -s 1 -o "$out_dir/sfx_thud.ogg" "$work/thud_mix.wav"

# --- sfx_button: 0.1 s --------------------------------------------------
len=0.09
env_hz=11.111
# A rounded pop: a sine gliding down an octave with a softer triangle an octave
# below it, dying away by 40 to 48 dB.
gen "$work/pop.wav" synth "$len" sine 1320/660 synth "$len" exp amod "$env_hz" 0 0 0 20
gen "$work/pop2.wav" synth "$len" triangle 660/330 synth "$len" exp amod "$env_hz" 0 0 0 24
# A tiny bright tick at the very start, for definition.
gen "$work/tick.wav" synth "$len" sine 3200 synth "$len" exp amod "$env_hz" 0 0 0 90
sox -R -V1 -m -v 0.5 "$work/pop.wav" -v 0.22 "$work/pop2.wav" -v 0.12 "$work/tick.wav" \
    -b 16 "$work/button_mix.wav" \
    lowpass 7000 fade q 0.003 "$len" 0.02 gain -n -4 pad 0.005 0.005
oggenc -Q -q 5 -s 1 -o "$out_dir/sfx_button.ogg" "$work/button_mix.wav"

for f in "$out_dir"/sfx_thud.ogg "$out_dir"/sfx_button.ogg; do
    printf '%-16s %5.3f s  %5d bytes  peak %s dB\n' "$(basename "$f" .ogg)" \
        "$(soxi -D "$f")" "$(stat -c %s "$f")" \
        "$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')"
done
