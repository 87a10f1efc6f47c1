#!/usr/bin/env bash
# Sets up, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and warnings as
# errors, runs every test (each program as shuffled shards); then builds the game and gamehost once
# without the test server, as a shipping build has it, and checks that gamehost refuses test mode
# there and that its help does not offer it. Arguments go to ctest. JOBS sets the job count of the
# builds and the tests and the game tests' shards (default: all cores), BUILD_DIR the test build's
# folder (default build/test). The last line is the result: how many tests passed, or what failed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
BUILD=${BUILD_DIR:-build/test}
JOBS=${JOBS:-$(nproc)}
start=$SECONDS
ctest_log=$(mktemp)
step=setup
# The result line last, whatever ended the run.
result() {
    local status=$?
    if [ "$status" -eq 0 ]; then
        test_result "$status" "$step" "$ctest_log" "$BUILD" $((SECONDS - start))
    else
        test_result "$status" "$step" "$ctest_log" "$BUILD" $((SECONDS - start)) >&2
    fi
    rm -f "$ctest_log"
    exit "$status"
}
trap result EXIT
scripts/setup.sh
build_tests() {
    configure "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_SANITIZE=ON -DGAME_TESTS=ON -DGAME_BENCH=ON \
        -DGAME_WERROR=ON -DGAME_TEST_SHARDS="$JOBS"
    cmake --build "$BUILD" -j"$JOBS"
}
step=build
stage build build_tests
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_tests() {
    ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" "$@" | tee "$ctest_log"
}
step=tests
stage tests run_tests "$@"

SHIP=${SHIP_BUILD_DIR:-build/ship}
ship_check() {
    configure "$SHIP" -DCMAKE_BUILD_TYPE=Release -DGAME_TEST_SERVER=OFF -DGAME_TESTS=OFF -DGAME_BENCH=OFF \
        -DGAME_PACKAGE_RESOURCES=OFF -DGAME_WERROR=ON
    cmake --build "$SHIP" -j"$JOBS" --target gamehost
    local option status help
    help=$("$SHIP/gamehost/gamehost" --help)
    for option in --test-server --play --shots; do
        status=0
        "$SHIP/gamehost/gamehost" "$option" >/dev/null 2>&1 || status=$?
        if [ "$status" -ne 2 ]; then
            echo "gamehost $option in a build without the test server: exit $status, want 2" >&2
            return 1
        fi
        # Its help lists only what it takes.
        if grep -qe "$option" <<<"$help"; then
            echo "gamehost --help in a build without the test server lists $option, which it refuses" >&2
            return 1
        fi
    done
}
step=shipping-check
stage shipping-check ship_check
