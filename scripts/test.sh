#!/usr/bin/env bash
# Sets up, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and warnings as
# errors, runs every test (each program as shuffled shards, as many as cores); then builds the game
# and gamehost once without the test server, as a shipping build has it, and checks that gamehost
# refuses test mode there. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
scripts/setup.sh
BUILD=${BUILD_DIR:-build/test}
JOBS=$(nproc)
build_tests() {
    configure "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_SANITIZE=ON -DGAME_TESTS=ON -DGAME_BENCH=ON \
        -DGAME_WERROR=ON -DGAME_TEST_SHARDS="$JOBS"
    cmake --build "$BUILD" -j"$JOBS"
}
stage build build_tests
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
stage tests ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" "$@"

SHIP=${SHIP_BUILD_DIR:-build/ship}
ship_check() {
    configure "$SHIP" -DCMAKE_BUILD_TYPE=Release -DGAME_TEST_SERVER=OFF -DGAME_TESTS=OFF -DGAME_BENCH=OFF \
        -DGAME_PACKAGE_RESOURCES=OFF -DGAME_WERROR=ON
    cmake --build "$SHIP" -j"$JOBS" --target gamehost
    local option status
    for option in --test-server --play; do
        status=0
        "$SHIP/gamehost/gamehost" "$option" >/dev/null 2>&1 || status=$?
        if [ "$status" -ne 2 ]; then
            echo "gamehost $option in a build without the test server: exit $status, want 2" >&2
            return 1
        fi
    done
}
stage shipping-check ship_check
