#!/usr/bin/env bash
# Builds the benchmarks in a Release build without sanitizers (its own folder) and runs every one,
# printing the figures. Extra arguments go to each benchmark (e.g. --benchmark_filter=Render).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${BUILD_DIR:-build/bench}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DGAME_SANITIZE=OFF -DGAME_TESTS=OFF -DGAME_BENCH=ON >/dev/null
cmake --build "$BUILD" -j"$JOBS"
status=0
for src in bench/*.cpp; do
    name=$(basename "$src" .cpp)
    echo "== $name"
    "$BUILD/bench/$name" "$@" || { echo "bench: $name failed" >&2; status=1; }
done
exit "$status"
