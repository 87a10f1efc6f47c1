#!/usr/bin/env bash
# scripts/test.sh on a tiny project whose tests fail with long outputs: a gtest shard that prints
# its reruns early, a shard killed as one out of memory is, a shell test. Each is shown by ctest's
# reason and its last lines, never its whole output, with the file that keeps its whole output and
# the commands that rerun it; the result line comes last.
# Usage: test_failed.sh REPO WORK_DIR
set -u
repo=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/scripts/tiny_project.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
dir=$out/project
tiny_project "$repo" "$dir" || { echo "FAIL: cannot make the project"; exit 1; }
(cd "$dir" && JOBS=2 scripts/test.sh -R '^(pass|fail)\.' >"$out/stdout" 2>"$out/stderr")
rc=$?
[ "$rc" != 0 ] || fail "exit 0 with three tests failing"
terminal=$(cat "$out/stdout" "$out/stderr")
lines=$(wc -l <<<"$terminal")
[ "$lines" -lt 300 ] || fail "the run printed $lines lines"
# name|ctest's reason|its last output line|a line before its last 40|a rerun of its own
cases=(
    "fail.shard0of2|Failed|[  FAILED  ] 1 test|shard0 line 460|rerun alone: /b/game_tests --gtest_filter=Suite.Fails"
    "fail.shard1of2|Subprocess killed|shard1 line 32460|shard1 line 32420|"
    "fail.ShellTest|Failed|FAIL: the tour stopped|shell test: the first line|"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name why lastline early own <<<"$c"
    grep -qxF "== $name: $why; its last lines:" <<<"$terminal" || fail "$name: no head line with its reason"
    grep -qxF "    $lastline" <<<"$terminal" || fail "$name: its last line '$lastline' not shown"
    ! grep -qxF "    $early" <<<"$terminal" || fail "$name: more than its last 40 lines shown ('$early')"
    kept="build/test/Testing/failed/$name.log"
    grep -qxF "== $name: its whole output is in $kept" <<<"$terminal" || fail "$name: where its whole output is not said"
    [ -f "$dir/$kept" ] && grep -qxF "$lastline" "$dir/$kept" && grep -qxF "$early" "$dir/$kept" ||
        fail "$name: $kept does not hold its whole output"
    pattern=$(sed 's/\./\\./g' <<<"$name")
    rerun="ctest --test-dir build/test -R '^$pattern\$' --output-on-failure"
    grep -qxF "   rerun: $rerun" <<<"$terminal" || fail "$name: no rerun line '$rerun'"
    if [ -n "$own" ]; then grep -qxF "   $own" <<<"$terminal" || fail "$name: its own rerun '$own' not shown"; fi
done
# The rerun that the run printed reruns that test alone.
(cd "$dir" && eval "ctest --test-dir build/test -R '^fail\\.ShellTest\$'" >"$out/rerun" 2>&1)
grep -q '^100% tests passed\|tests failed out of 1$' "$out/rerun" || fail "the rerun ran other than one test: $(cat "$out/rerun")"
grep -q 'fail.ShellTest' "$out/rerun" || fail "the rerun did not run fail.ShellTest: $(cat "$out/rerun")"
last=$(tail -n 1 "$out/stderr")
[[ $last =~ ^test:\ 3\ of\ 6\ tests\ failed\ in\ build/test\ \(listed\ above,\ each\ with\ its\ rerun\)\;\ 0\ min\ [0-9]+\ s$ ]] ||
    fail "the last line is '$last'"
# A later run that passes shows none of them.
(cd "$dir" && JOBS=2 scripts/test.sh -R '^pass\.' >"$out/stdout2" 2>"$out/stderr2")
rc=$?
[ "$rc" = 0 ] || fail "the passing run after them: exit $rc"
! grep -q '^== fail\.' "$out/stdout2" "$out/stderr2" || fail "the passing run after them shows them: $(grep '^== fail\.' "$out/stdout2")"
[ "$failures" = 0 ] || exit 1
echo "test.sh shows each failed or killed test by its last lines, its whole output's file and its rerun"
