#!/usr/bin/env bash
# A play that opens framework windows on the test server: it exits 0, every request is answered,
# the log has no missing answer, no assertion line, no missing picture and no native alert box, no
# network popup came up, and each named shot shows the labels given after it (their spaces dropped, as in the flat
# summary). Options of the host program (an edition, host answers) come before the shots, each
# with its value.
# Usage: play_window.sh HOST SCRIPT OUT [--OPTION VALUE]... [SHOT LABEL]...
set -u
host=$1 script=$2 out=$3
shift 3
options=()
while [ $# -ge 2 ] && [[ $1 == --* ]]; do
    options+=("$1" "$2")
    shift 2
done
rm -rf "$out" && mkdir -p "$(dirname "$out")"
fail() { echo "FAIL: $*" >&2; exit 1; }
"$host" ${options[@]+"${options[@]}"} --play "$script" --shots "$out" >"$out.log" 2>&1 ||
    fail "exit $? (see $out.log)"
s=$out/summary.json
[ -f "$s" ] || fail "no summary"
flat=$(tr -d ' \n' <"$s")
grep -qF '"result":"done"' <<<"$flat" || fail "the play did not end done"
grep -qF '"unanswered":[]' <<<"$flat" || fail "unanswered: $(grep -o '"unanswered":\[[^]]*\]' <<<"$flat")"
[ -s "$out/game.log" ] || fail "no game log in $out"
for line in 'no test answer' 'no framework reply' 'no reply for' 'Assert failed' 'missing, showing a placeholder' \
    'message box:'; do
    grep -qF "$line" "$out/game.log" && fail "\"$line\" in $out/game.log: $(grep -m1 -F "$line" "$out/game.log")"
done
grep -qF 'GCPopUpnetworkerror' <<<"$flat" && fail "the network popup came up"
grep -qF '"request_counts":{"framework":{' <<<"$flat" || fail "no framework request counts"
while [ $# -ge 2 ]; do
    view=$(grep -oE "\"$1\":\{\"labels\":\[[^]]*\]" <<<"$flat")
    [ -n "$view" ] || fail "no view of $1"
    grep -qF -- "\"$2\"" <<<"$view" || fail "$1 does not show $2: $view"
    shift 2
done
echo "the windows answered"
