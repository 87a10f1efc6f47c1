#!/usr/bin/env bash
# Sets up, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and warnings as
# errors, runs every test; then builds the game and gamehost once without the test server, as a
# shipping build has it, and checks that gamehost refuses test mode there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${BUILD_DIR:-build/test}
JOBS=$(nproc)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_SANITIZE=ON -DGAME_TESTS=ON -DGAME_BENCH=ON -DGAME_WERROR=ON >/dev/null
cmake --build "$BUILD" -j"$JOBS"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" "$@"

SHIP=${SHIP_BUILD_DIR:-build/ship}
cmake -S . -B "$SHIP" -DCMAKE_BUILD_TYPE=Release -DGAME_TEST_SERVER=OFF -DGAME_TESTS=OFF -DGAME_BENCH=OFF \
  -DGAME_WERROR=ON >/dev/null
cmake --build "$SHIP" -j"$JOBS" --target gamehost
for option in --test-server --play; do
  status=0
  "$SHIP/gamehost/gamehost" "$option" >/dev/null 2>&1 || status=$?
  if [ "$status" -ne 2 ]; then
    echo "gamehost $option in a build without the test server: exit $status, want 2" >&2
    exit 1
  fi
done
