#!/usr/bin/env bash
# The Japanese edition's tour (content/res/play/tour_jp.txt) headless on the virtual clock: the
# checks of play_window.sh (exit 0, every request answered, no missing answer, assertion or network
# popup) with a title or a caption probed in most shots; then the step gacha played and its shop
# back on the next step, the favourite added from the mini-profile and listed by the favourites
# tab, which was empty before, and the profile editor's form filled.
# Usage: play_tour_jp.sh HOST TOUR HOSTSCRIPT OUT
set -u
host=$1 tour=$2 hostscript=$3 out=$4
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }
"$here/play_window.sh" "$host" "$tour" "$out" --edition 2 --host-script "$hostscript" \
    01-gacha_shop.png 10회뽑기 03-gacha_confirm.png 구매확인 04-gacha_cards.png NOW:10회뽑기할인 \
    05-gacha_reveal.png NEXT:10회뽑기+단축권 06-gacha_reward.png 뽑기보상 07-gacha_next_step.png x250 \
    08-profile.png 플레이어정보 09-profile_editor.png 프로필편집 10-settings_sound.png 배경음 \
    11-settings_notice.png 즐겨찾기친구알림 12-settings_appinfo.png 보유루비 13-settings_qna.png 자주묻는질문 \
    14-favourites_empty.png 즐겨찾기 16-mini_profile.png 즐겨찾기추가 17-mini_profile_favourite.png 즐겨찾기해제 \
    19-friends_help.png 친구관리도움말 20-recommend.png buddynick_131 21-share.png 친구 || exit 1
flat=$(tr -d ' \n' <"$out/summary.json")
view() { grep -oE "\"$1\":\{\"labels\":\[[^]]*\]" <<<"$flat"; }
count() { grep -oF -- "\"$2\"" <<<"$(view "$1")" | wc -l; }
for script in 161_gacha_play.php 107_hotlist_add.php 6_share_buddy.php 114_get_info.php; do
    grep -qF "\"$script\":1" <<<"$flat" || fail "$script was not asked once"
done
grep -qF '"popups":["JpStepGachaShopLayerrow0","BasePopupLayerrow0","BasePopupLayerrow0","JpStepGachaShopLayerrow0"' \
    <<<"$flat" || fail "not the gacha shop, its confirmation, its reward box and the shop again"
# The buddy panel under the hub shows the demo buddy's card; the favourites tab adds one of its own.
[ "$(count 14-favourites_empty.png buddyn...)" -eq 1 ] || fail "the favourites tab lists a card at first"
[ "$(count 18-favourites.png buddyn...)" -eq 2 ] || fail "the favourites tab does not list the friend added"
# The player's greeting on the profile tab and again in the editor's form.
[ "$(count 09-profile_editor.png Welcometomyshop)" -eq 2 ] || fail "the profile editor's form is empty"
# Every button in sight on every shot carries a name a play can tap it by.
unnamed=$(grep -oE '"unnamed_buttons":\[[^]]+\]' <<<"$flat")
[ -z "$unnamed" ] || fail "buttons without a name: $unnamed"
grep -qF '"unnamed_buttons":[]' <<<"$flat" || fail "the shots' views lack their unnamed buttons"
echo "the Japanese tour plays through"
