#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the game's sources, tests and benchmarks with
# the compile commands of the default build, prints every warning once, and exits non-zero if there
# is any. SUMMER_TIDY_BUILD names another configured build folder to take the commands from.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SUMMER_TIDY_BUILD:-build/default}
if [ ! -f "$build/compile_commands.json" ]; then
  if [ -n "${SUMMER_TIDY_BUILD:-}" ]; then
    echo "no compile_commands.json in $build: configure that build first" >&2
    exit 2
  fi
  cmake --preset default >/dev/null
fi
jobs=$(nproc 2>/dev/null || echo 2)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Only the game's own files; the fuzz entries built with clang alone are in the list as well.
# The compile commands are GCC's: clang is told to pass over the warning options only GCC knows.
run-clang-tidy-14 -p "$build" -quiet -j "$jobs" -extra-arg=-Wno-unknown-warning-option \
  "$(pwd)/(app|bench|content|menus|platform|state|story|tests)/.*\.cpp$" >"$log" 2>/dev/null || true
# Each warning once (a header's warning comes back from every file that includes it), without the
# colours run-clang-tidy asks for.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error): ' | sed "s|^$(pwd)/||" |
  sort -u >"$log.warnings" || true
count=$(wc -l <"$log.warnings")
cat "$log.warnings"
echo "== clang-tidy: $count warnings"
echo "   by check:"
sed -n 's/.*\[\([A-Za-z0-9.,-]*\)\]$/\1/p' "$log.warnings" | sort | uniq -c | sort -rn | sed 's/^/   /'
rm -f "$log.warnings"
[ "$count" -eq 0 ]
