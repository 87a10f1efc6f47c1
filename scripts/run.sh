#!/usr/bin/env bash
# Builds the desktop host program and runs the game headless (extra arguments go to gamehost).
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
exec "$BUILD/gamehost/gamehost" "$@"
