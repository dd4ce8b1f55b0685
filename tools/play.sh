#!/usr/bin/env bash
# Builds the game and starts it. Arguments are passed on to summerstory (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)"
exec build/default/app/summerstory "$@"
