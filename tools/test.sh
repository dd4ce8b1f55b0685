#!/usr/bin/env bash
# Builds the game and runs every test, first in the normal build (followed by clang-tidy, which must
# find nothing) and then under AddressSanitizer and UndefinedBehaviorSanitizer, then the suites that
# start threads under ThreadSanitizer (the tsan preset names them), and then runs each
# fuzz target for a short while; between them it builds the Debian package and plays the installed
# game (tools/package.sh), and last it plays the web build in headless chromium (tools/web.sh --test).
# Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
for preset in default asan tsan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
  if [ "$preset" = default ]; then
    # With the default build's compile commands; any warning fails the run.
    echo "== clang-tidy"
    tools/tidy.sh
  fi
done
echo "== package"
tools/package.sh
echo "== fuzzing"
tools/fuzz.sh
echo "== browser"
tools/web.sh --test
