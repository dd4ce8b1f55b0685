#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer) and
# runs each for a bounded time on a copy of its committed corpus (the chapter parser's also starts
# from the shipped chapters, so that its seeds are never stale copies). A crash, leak, hang or sanitizer
# report fails the run; the input that found it is copied to tests/fuzz/regressions/<target>/ so
# that it becomes a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${SUMMER_FUZZ_SECONDS:-20}
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMMER_FUZZ=ON -DSUMMER_BUILD_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
targets=$(sed -n 's/^set(SUMMER_FUZZ_TARGETS \(.*\))$/\1/p' tests/fuzz/CMakeLists.txt)
for target in $targets; do
  cmake --build "$build" --target "fuzz_$target" -j "$(nproc 2>/dev/null || echo 2)"
done
status=0
for target in $targets; do
  work=$(mktemp -d)
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -r "tests/fuzz/corpus/$target/." "$work/corpus/"
  if [ "$target" = chapter_script ]; then cp content/chapters/*.toml "$work/corpus/"; fi
  echo "== fuzzing $target for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$target" "$work/corpus" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
       >"$work/log" 2>&1; then
    status=1
    tail -40 "$work/log"
    mkdir -p "tests/fuzz/regressions/$target"
    cp "$work/artifacts/"* "tests/fuzz/regressions/$target/" 2>/dev/null || true
    echo "fuzz_$target found a fault; its input is kept in tests/fuzz/regressions/$target/"
  else
    grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$work/log" | tail -2
  fi
  rm -rf "$work"
done
exit $status
