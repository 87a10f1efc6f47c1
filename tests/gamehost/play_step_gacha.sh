#!/usr/bin/env bash
# The Japanese edition's step gacha played to its reveal: the shop lists the first step, the ten
# cards show their rewards, the reward box follows and its OK (the topmost of two) brings the shop
# back on the next step; every game-server request is answered, no assertion, no network popup.
set -u
host=$1 data=$2 hostdata=$3 out=$4
rm -rf "$out" && mkdir -p "$(dirname "$out")"
fail() { echo "FAIL: $*" >&2; exit 1; }
"$host" --edition 2 --play "$data/step_gacha.txt" --host-script "$hostdata/step_gacha_link.json" \
    --shots "$out" >"$out.log" 2>&1 || fail "exit $? (see $out.log)"
flat=$(tr -d ' \n' <"$out/summary.json")
grep -qF '"result":"done"' <<<"$flat" || fail "the play did not end done"
grep -qE '"requests":\[[^]]*"161_gacha_info.php","161_gacha_play.php","161_gacha_info.php"\]' <<<"$flat" ||
    fail "the gacha shop, its play and the shop again were not the last requests answered"
grep -qE '"unanswered":\[[^]]*\.php' <<<"$flat" && fail "a game-server request went unanswered"
[ -s "$out/game.log" ] || fail "no game log in $out"
grep -qE 'no reply for|Assert failed' "$out/game.log" && fail "an unanswered request or an assertion (see $out/game.log)"
grep -qF '"popups":["JpStepGachaShopLayerrow0","BasePopupLayerrow0","BasePopupLayerrow0","JpStepGachaShopLayerrow0"]' \
    <<<"$flat" || fail "other popups than the shop, the buy confirmation, the reward box and the shop"
grep -qE '"01-gacha_shop.png":\{"labels":\[[^]]*"10회뽑기","x200"\]' <<<"$flat" || fail "the shop lists no step"
grep -qE '"03-gacha_reveal.png":\{"labels":\[[^]]*"NEXT:10회뽑기\+단축권"(,"골드","50"){10}\]' <<<"$flat" ||
    fail "the ten cards do not show their rewards"
grep -qE '"04-gacha_reward.png":\{"labels":\[[^]]*"보상을받았습니다!"\],"object_states":\{\},"popups":\["BasePopupLayer"\]' \
    <<<"$flat" || fail "no reward box"
grep -qE '"05-gacha_next.png":\{"labels":\[[^]]*"10회뽑기","x250"\],"object_states":\{\},"popups":\["JpStepGachaShopLayer"\]' \
    <<<"$flat" || fail "the reward box's OK does not bring the shop back on the second step"
echo "the step gacha plays to its reveal"
