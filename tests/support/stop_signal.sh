#!/usr/bin/env bash
# A test program (TestMain.cpp) ended by a stop signal while it runs: it ends by that signal, and
# its temporary folder (the test driver's shopgame-test-XXXXXX) is gone, as after a run that ends
# by itself.
# Usage: stop_signal.sh TEST_PROGRAM GTEST_FILTER WORK_DIR
set -u
set -m  # the program in a process group of its own, SIGINT not ignored, as a terminal starts it
program=$1 filter=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# signal|exit status: a signal's is 128 + its number; "none" ends by itself
for c in "INT|130" "TERM|143" "HUP|129" "none|0"; do
    IFS='|' read -r signal want <<<"$c"
    tmp=$out/tmp_$signal
    mkdir -p "$tmp"
    repeat=-1
    [ "$signal" != none ] || repeat=1
    TMPDIR=$tmp "$program" --gtest_filter="$filter" --gtest_repeat="$repeat" >"$out/$signal.log" 2>&1 &
    pid=$!
    if [ "$signal" != none ]; then
        # gtest's first line comes after main has set the program up.
        while kill -0 "$pid" 2>/dev/null && ! grep -qs '^Repeating all tests' "$out/$signal.log"; do sleep 0.05; done
        [ -n "$(ls -A "$tmp")" ] || fail "SIG$signal: no temporary folder while the program runs"
        kill -s "$signal" "$pid"
    fi
    wait "$pid"
    rc=$?
    [ "$rc" = "$want" ] || fail "SIG$signal: exit $rc, want $want ($(tail -n 5 "$out/$signal.log"))"
    left=$(ls -A "$tmp")
    [ -z "$left" ] || fail "SIG$signal: left $left in $tmp"
done
[ "$failures" = 0 ] || exit 1
echo "a test program ended by SIGINT, SIGTERM or SIGHUP removes its temporary folder"
