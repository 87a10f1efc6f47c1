#!/usr/bin/env bash
# Sets up, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and warnings as
# errors, runs every test (each program as shuffled shards); then builds the game and gamehost once
# without the test server, as a shipping build has it, and checks that gamehost refuses test mode
# there and that its help does not offer it. Arguments go to ctest. JOBS sets the job count of the
# builds and the tests and the game tests' shards (default: all cores), BUILD_DIR the test build's
# folder (default build/test). Each test that fails or is killed is shown by its last lines, the
# file with its whole output and its rerun. The last line is the result: how many tests passed, what
# failed, or the stop signal (Ctrl-C) that ended the run; a run that ran no test fails.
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
        test_result "$status" "$step" "$ctest_log" "$BUILD" $((SECONDS - start)) "$STOP_SIGNAL" >&2
    fi
    rm -f "$ctest_log"
    exit "$status"
}
trap result EXIT
catch_stop_signals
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
# A failed test is shown by report_failed, not by its whole output; a run of no test fails.
run_tests() {
    local status=0
    rm -f "$BUILD/Testing/Temporary/LastTestsFailed.log"  # ctest leaves an earlier run's
    ctest --test-dir "$BUILD" -j"$JOBS" "$@" 2>&1 | tee "$ctest_log" || status=$?
    if [ "$status" -ne 0 ]; then report_failed "$BUILD" "$ctest_log"; fi
    if [ "$status" -eq 0 ] && grep -q 'No tests were found' "$ctest_log"; then status=1; fi
    return "$status"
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
