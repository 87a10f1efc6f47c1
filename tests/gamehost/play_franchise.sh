#!/usr/bin/env bash
# The franchise office of the sample data: bought, placed and tapped, it opens the franchise window,
# whose own tab shows the founding form; the framework answers the franchise's requests and every
# button in sight carries a name.
set -u
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$(dirname "$out")"
fail() { echo "FAIL: $*" >&2; exit 1; }
"$host" --play "$data/franchise.txt" --shots "$out" >"$out.log" 2>&1 || fail "exit $? (see $out.log)"
s=$out/summary.json
flat=$(tr -d ' \n' <"$s")
grep -qF '"result":"done"' <<<"$flat" || fail "the play did not end done"
grep -qE '\{"dir":1,"no":760050100,"state":1,"x":5,"y":5\}' <<<"$flat" || fail "the office is not at 5,5"
for script in 10_object.php 30_rank_list.php 30_frn_info.php; do
    grep -qF "\"$script\"" "$s" || fail "$script was not sent"
done
grep -qE '"01-franchise.png":\{"labels":\[[^]]*"랭킹","추천","검색","내프랜차이즈"\]' <<<"$flat" ||
    fail "the franchise window does not show its tabs"
grep -qE '"02-founding.png":\{"labels":\[[^]]*"프랜차이즈만들기"[^]]*"확인"' <<<"$flat" ||
    fail "the franchise's own tab does not show the founding form"
unnamed=$(grep -oE '"unnamed_buttons":\[[^]]+\]' "$s")
[ -z "$unnamed" ] || fail "buttons without a name: $unnamed"
echo "the franchise office opens the franchise"
