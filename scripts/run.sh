#!/usr/bin/env bash
# Sets up, builds the desktop host program and runs the game headless (extra arguments go to gamehost).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target gamehost
exec "$BUILD/host/gamehost" "$@"
