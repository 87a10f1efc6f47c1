#!/usr/bin/env bash
# The last line of scripts/test.sh (test_result in scripts/lib.sh) for each way a run ends: every
# test passed, some failed, no test ran, the build or the shipping check failed, a stop signal.
# Usage: test_result.sh REPO WORK_DIR
set -u
repo=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
. "$repo/scripts/lib.sh"
failures=0
passed="$out/passed.log" failed="$out/failed.log" none="$out/none.log" empty="$out/empty.log"
printf '100%% tests passed, 0 tests failed out of 160\n\nTotal Test time (real) = 700.01 sec\n' >"$passed"
printf '97%% tests passed, 5 tests failed out of 160\n\nTotal Test time (real) = 700.01 sec\n\nThe following tests FAILED:\n' >"$failed"
printf 'No tests were found!!!\n' >"$none"
: >"$empty"
# status|stage|ctest output|seconds|line|stop signal
cases=(
    "0|shipping-check|$passed|760|test: 160 of 160 tests passed in build/test; the shipping build refuses test mode; 12 min 40 s"
    "8|tests|$failed|59|test: 5 of 160 tests failed in build/test (listed above, each with its rerun); 0 min 59 s"
    "1|tests|$none|3|test: no test ran in build/test (ctest found none), and a run of no test is no pass; 0 min 3 s"
    "0|shipping-check|$empty|3|test: no test ran in build/test; the shipping build refuses test mode; 0 min 3 s"
    "1|build|$empty|125|test: the build stage failed (exit 1, see above); 2 min 5 s"
    "1|shipping-check|$passed|800|test: 160 of 160 tests passed in build/test, but the shipping-check stage failed (exit 1, see above); 13 min 20 s"
    "130|tests|$empty|61|test: the tests stage failed (exit 130, see above); 1 min 1 s"
    "130|build|$empty|71|test: interrupted by SIGINT in the build stage after 1 min 11 s|SIGINT"
    "143|tests|$passed|800|test: interrupted by SIGTERM in the tests stage after 13 min 20 s|SIGTERM"
    "129|shipping-check|$failed|5|test: interrupted by SIGHUP in the shipping-check stage after 0 min 5 s|SIGHUP"
)
for c in "${cases[@]}"; do
    IFS='|' read -r status step log took want signal <<<"$c"
    got=$(test_result "$status" "$step" "$log" build/test "$took" "$signal")
    if [ "$got" != "$want" ]; then
        echo "FAIL: exit $status in $step with $(basename "$log"): '$got', want '$want'"
        failures=$((failures + 1))
    fi
done
[ "$failures" = 0 ] || exit 1
echo "test.sh ends with one result line for each way it ends"
