#!/usr/bin/env bash
# Builds every configuration a packager may choose (Release, RelWithDebInfo, Debug, MinSizeRel)
# with GCC and with Clang, tests included, warnings as errors, each in build/matrix/<compiler>-<type>.
# Not part of tools/test.sh (eight builds); run it after touching flags or compiler-sensitive code.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-8}
for compiler in g++ clang++-14; do
  for type in Release RelWithDebInfo Debug MinSizeRel; do
    folder="build/matrix/${compiler%%-*}-$type"
    echo "== $compiler $type"
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build "$folder" -j "$jobs" >"$folder/build.log" 2>&1 || { tail -30 "$folder/build.log"; exit 1; }
  done
done
echo "every configuration builds with both compilers"
