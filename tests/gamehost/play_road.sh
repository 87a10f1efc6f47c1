#!/usr/bin/env bash
# The main road's prefix end to end: exits 0, and summary.json shows the demo player at shop ready,
# the warehouse install sent, every request answered but the service check, no error popup (row 1)
# and the two screenshots written.
set -u
host=$1 script=$2 out=$3
rm -rf "$out" && mkdir -p "$(dirname "$out")"
fail() { echo "FAIL: $*" >&2; exit 1; }
"$host" --play "$script" --shots "$out" >"$out.log" 2>&1 || fail "exit $? (see $out.log)"
s=$out/summary.json
[ -f "$s" ] || fail "no summary"
flat=$(tr -d ' \n' <"$s")
has() { grep -qF -- "$1" <<<"$flat" || fail "summary lacks $1"; }
has '"result":"done"'
has '"player_at_shop_ready":{"gold":888888,"level":88,"ruby":888,"xp":888}'
# Nothing unanswered but the service check (sent every 30 s, absent from the server's table).
unanswered=$(sed 's/.*"unanswered":\[\([^]]*\)\].*/\1/' <<<"$flat" | tr ',' '\n' | grep -v '^"chk_service.php"$' | grep -v '^$')
[ -z "$unanswered" ] || fail "unanswered: $unanswered"
has '"4_before_login.php","4_game_login.php"'
[ "$(grep -c '"10_object.php"' "$s")" -ge 1 ] || fail "the warehouse install was not sent"
grep -q 'row 1"' "$s" && fail "an error popup (row 1) came up"
[ -s "$out/01-shop.png" ] && [ -s "$out/02-farm.png" ] || fail "screenshots missing"
echo "the road's prefix played"
