#!/usr/bin/env bash
# scripts/test.sh and .ci/run on a tiny project: a stop signal sent to the run's process group, as
# Ctrl-C sends it, while the build or the tests are under way, ends the run with 128 + the signal's
# number and the line that names the signal, the stage and the time on the error output, never a
# result of tests; .ci/run stopped in a stage says the real exit in its total. A run that ran no test
# fails with its own line.
# Usage: test_stops.sh REPO WORK_DIR
set -u
set -m  # each run in a process group of its own, signals not ignored, as a terminal starts it
repo=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/scripts/tiny_project.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run NAME SIGNAL COMMAND...: the command in a fresh tiny project, in the background; once what
# stalls has begun, SIGNAL goes to the run's process group. Sets rc, and stdout/stderr in $dir.
run() {
    local name=$1 signal=$2
    shift 2
    dir=$out/$name
    tiny_project "$repo" "$dir" || { fail "$name: cannot make the project"; return; }
    export STALLED=$dir/stalled
    (cd "$dir" && exec "$@" >"$dir/stdout" 2>"$dir/stderr") &
    local pid=$!
    if [ "$signal" != none ]; then
        while kill -0 "$pid" 2>/dev/null && [ ! -e "$STALLED" ]; do sleep 0.05; done
        [ -e "$STALLED" ] || fail "$name: ended before it stalled: $(cat "$dir/stdout" "$dir/stderr")"
        kill -s "$signal" -- "-$pid"
    fi
    wait "$pid"
    rc=$?
}

# name|signal|exit|what stalls (build, tests)|ctest's arguments
cases=(
    "build_int|INT|130|build|"
    "build_term|TERM|143|build|"
    "build_hup|HUP|129|build|"
    "tests_int|INT|130|tests|-R ^(pass|stall)\\."
)
for c in "${cases[@]}"; do
    IFS='|' read -r name signal want stage args <<<"$c"
    read -r -a ctest_args <<<"$args"
    if [ "$stage" = build ]; then
        run "$name" "$signal" env STALL_BUILD=1 JOBS=1 scripts/test.sh ${ctest_args[@]+"${ctest_args[@]}"}
    else
        run "$name" "$signal" env JOBS=1 scripts/test.sh ${ctest_args[@]+"${ctest_args[@]}"}
    fi
    [ "$rc" = "$want" ] || fail "$name: exit $rc, want $want"
    last=$(tail -n 1 "$dir/stderr")
    [[ $last =~ ^test:\ interrupted\ by\ SIG$signal\ in\ the\ $stage\ stage\ after\ 0\ min\ [0-9]+\ s$ ]] ||
        fail "$name: the last line of the error output is '$last'"
    ! grep -q '^test:' "$dir/stdout" || fail "$name: a result on the output: $(grep '^test:' "$dir/stdout")"
    [ "$(grep -c '^test:' "$dir/stderr")" = 1 ] || fail "$name: not one result line: $(grep '^test:' "$dir/stderr")"
done
grep -q 'passing 3\|Passed' "$out/tests_int/stdout" || fail "tests_int: the tests had not begun: $(cat "$out/tests_int/stdout")"

# .ci/run stopped in its format stage: the total says the exit and the signal.
run ci_format INT env STALL_FORMAT=1 .ci/run
[ "$rc" = 130 ] || fail "ci_format: exit $rc, want 130"
last=$(tail -n 1 "$out/ci_format/stdout")
[[ $last =~ ^total\ [0-9]+\ s\ \(exit\ 130,\ interrupted\ by\ SIGINT\)$ ]] || fail "ci_format: the last line is '$last'"

# No test ran: a failure, with its own line.
run none none env JOBS=1 scripts/test.sh -R nosuch
[ "$rc" != 0 ] || fail "none: exit 0 on a run of no test"
last=$(tail -n 1 "$dir/stderr")
[[ $last =~ ^test:\ no\ test\ ran\ in\ build/test\ \(ctest\ found\ none\),\ and\ a\ run\ of\ no\ test\ is\ no\ pass\;\ 0\ min\ [0-9]+\ s$ ]] ||
    fail "none: the last line of the error output is '$last'"
! grep -q '^test:' "$dir/stdout" || fail "none: a result on the output: $(grep '^test:' "$dir/stdout")"

# Every test passed: the result on the output, exit 0.
run pass none env JOBS=1 scripts/test.sh -R '^pass\.'
[ "$rc" = 0 ] || fail "pass: exit $rc: $(cat "$dir/stderr")"
last=$(tail -n 1 "$dir/stdout")
[[ $last =~ ^test:\ 3\ of\ 3\ tests\ passed\ in\ build/test\;\ the\ shipping\ build\ refuses\ test\ mode\;\ 0\ min\ [0-9]+\ s$ ]] ||
    fail "pass: the last line is '$last'"
[ "$failures" = 0 ] || exit 1
echo "test.sh and .ci/run end on a stop signal naming it, and a run of no test fails"
