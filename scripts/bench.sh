#!/usr/bin/env bash
# Builds the benchmarks in a Release build without sanitizers (its own folder) and runs every one,
# printing the figures, then plays the default road once and prints its launch and memory figures
# from the summary. Extra arguments go to each benchmark (e.g. --benchmark_filter=Render).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
scripts/setup.sh
BUILD=${BUILD_DIR:-build/bench}
JOBS=${JOBS:-$(nproc)}
configure "$BUILD" -DCMAKE_BUILD_TYPE=Release -DGAME_SANITIZE=OFF -DGAME_TESTS=OFF -DGAME_BENCH=ON
cmake --build "$BUILD" -j"$JOBS"
status=0
for src in bench/*.cpp; do
    name=$(basename "$src" .cpp)
    echo "== $name"
    "$BUILD/bench/$name" "$@" || { echo "bench: $name failed" >&2; status=1; }
done
echo "== default play"
if "$BUILD/gamehost/gamehost" --play --shots "$BUILD/play" >"$BUILD/play.log" 2>&1; then
    grep -E '"(frames|virtual_seconds|wall_seconds|shop_ready_frame|shop_ready_wall_seconds|peak_resident_kb)"' \
        "$BUILD/play/summary.json"
else
    echo "bench: the default play failed (see $BUILD/play.log)" >&2
    status=1
fi
exit "$status"
