#!/usr/bin/env bash
# Text that is not UTF-8 in a play: 100 KB of Hangul and one 0xFF byte typed into the nickname
# entry are cut to the entry's length, and a failing step naming a text with a bad byte leaves a
# summary that is UTF-8 throughout, the byte written as U+FFFD.
set -u
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
ga=$'\xea\xb0\x80' bad=$'\xff' replaced=$'\xef\xbf\xbd'
long=$(printf "$ga%.0s" $(seq 34000))
hundred=$(printf "$ga%.0s" $(seq 100))
{
    cat "$data/nickname_entry.txt"
    echo "type $long$bad"
    echo "screenshot typed"
    echo "tap label 확인"
    echo "screenshot field"
    echo "tap label 가게$bad"
} >"$out/script.txt"
"$host" --play "$out/script.txt" --shots "$out/shots" >"$out/play.log" 2>&1; rc=$?
[ "$rc" = 1 ] || fail "exit $rc, want 1 (see $out/play.log)"
summary=$out/shots/summary.json
iconv -f UTF-8 -t UTF-8 "$summary" >/dev/null 2>&1 || fail "the summary is not UTF-8"
flat=$(tr -d ' \n' <"$summary")
grep -qF "(taplabel가게$replaced)" <<<"$flat" || fail "the failure does not name the step with U+FFFD"
typed=${flat#*'"01-typed.png":'} && typed=${typed%%'"02-field.png":'*}
field=${flat#*'"02-field.png":'} && field=${field%%'"03-failed.png":'*}
grep -qF "\"$hundred\"" <<<"$typed" || fail "the entry does not show the text cut to 100 characters"
grep -qF '"(100/100)"' <<<"$typed" || fail "the entry does not count 100 of 100"
grep -qF "\"$hundred\"" <<<"$field" || fail "the nickname field does not show the cut text"
echo "text that is not UTF-8 is cut to its entry and the summary stays UTF-8"
