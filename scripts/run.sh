#!/usr/bin/env bash
# Builds the desktop host program and plays the default script headless on the test server, leaving
# the screenshots and summary.json in build/play (extra arguments go to gamehost, e.g. --window).
# A tree already configured skips the package check and the configure step; cmake --build
# re-runs configure itself when a CMakeLists changed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build/release}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    scripts/setup.sh
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target gamehost
exec "$BUILD/gamehost/gamehost" --play --shots build/play "$@"
