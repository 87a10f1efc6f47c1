#!/usr/bin/env bash
# scripts/check-format.sh in a repository of its own holding one file formatted and one not: it says
# what it checks when it starts, names the file that differs with the command that fixes it, and
# that command makes the check pass, saying how many files it checked.
# Usage: check_format.sh SOURCE_DIR WORK_DIR
set -u
SOURCE=$1
WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK/scripts" "$WORK/src"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cp "$SOURCE/scripts/check-format.sh" "$WORK/scripts/" && cp "$SOURCE/.clang-format" "$WORK/" || exit 1
printf 'int good() {\n    return 1;\n}\n' >"$WORK/src/good.cpp"
printf 'int   bad( ) { return 2 ; }\n' >"$WORK/src/bad.h"
git -C "$WORK" init -q || exit 1
out=$("$WORK/scripts/check-format.sh" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "exit $rc with a file that differs"
first=$(head -n 1 <<<"$out")
[[ $first =~ ^check-format:\ checking\ 2\ C\+\+\ files\ against\ \.clang-format\ with\ .*clang-format ]] ||
    fail "the first line is '$first'"
grep -qxF '  src/bad.h' <<<"$out" || fail "src/bad.h is not named: $out"
! grep -qF 'good.cpp' <<<"$out" || fail "src/good.cpp is named: $out"
fix=$(sed -n 's/^check-format: to fix them: //p' <<<"$out")
[ -n "$fix" ] || fail "no command that fixes them: $out"
if [ -n "$fix" ]; then
    (cd "$WORK" && eval "$fix") || fail "the fix '$fix' failed"
    out=$("$WORK/scripts/check-format.sh" 2>&1) || fail "after '$fix': $out"
    [ "$(tail -n 1 <<<"$out")" = "check-format: all 2 files match .clang-format" ] || fail "after the fix it said: $out"
fi
[ "$failures" = 0 ] || exit 1
echo "check-format says what it checks, names a file that differs with its fix, and the fix passes"
