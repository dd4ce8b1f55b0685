#!/usr/bin/env bash
# Records the golden transcripts afresh (tests/golden: the trace of every chapter played for each
# plan of picks) and shows how they differ from the committed ones. Run it after an intended change
# to the story, read the difference, and commit the transcripts with the change.
#   tools/golden.sh [PRESET]     (default preset: default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j 8 --target summer_sdl_tests >/dev/null
SUMMER_RECORD_GOLDEN=1 "build/$preset/tests/summer_sdl_tests" --gtest_filter='*GoldenTrace*' --gtest_brief=1 >/dev/null
git add -N tests/golden
git --no-pager diff --stat -- tests/golden
git --no-pager diff -- tests/golden
