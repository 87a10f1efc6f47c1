#!/usr/bin/env bash
# The Japanese edition's tour (content/res/play/tour_jp.txt) headless on the virtual clock: the
# checks of play_window.sh (exit 0, every request answered, no missing answer, assertion, native
# alert or network popup) with a title or a caption probed in most shots; the own ID's sign-up and
# password popups, the password set; then the step gacha played and its shop
# back on the next step, the favourite added from the mini-profile and listed by the favourites
# tab, which was empty before, and the profile editor's form filled; the dinner guest's round played
# through with its points and rubies, the event windows on their tabs, the promotion shop's ad
# check asking for a video; and after two returns from more than ten minutes away, the day's
# attendance bonus each time and today's recommended buddy only the second time, one added. The
# demo server's answers agree where they meet: the HUD, the rankings and the profile name the player
# as it signed up; the dinner's foods are its guest's; the achievement tab and the ranking give one
# rank; the bonus card holds its five days; a saved profile edit comes back on the card.
# Usage: play_tour_jp.sh HOST TOUR HOSTSCRIPT OUT
set -u
host=$1 tour=$2 hostscript=$3 out=$4
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }
"$here/play_window.sh" "$host" "$tour" "$out" --edition 2 --host-script "$hostscript" \
    02-gacha_shop.png 10회뽑기 04-gacha_confirm.png 구매확인 05-gacha_cards.png NOW:10회뽑기할인 \
    06-gacha_reveal.png NEXT:10회뽑기+단축권 07-gacha_reward.png 뽑기보상 08-gacha_next_step.png x250 \
    09-profile.png 플레이어정보 10-profile_editor.png 프로필편집 11-settings_sound.png 배경음 \
    12-settings_notice.png 즐겨찾기친구알림 13-settings_appinfo.png 보유루비 16-settings_qna.png 자주묻는질문 \
    17-favourites_empty.png 즐겨찾기 19-mini_profile.png 즐겨찾기추가 20-mini_profile_favourite.png 즐겨찾기해제 \
    22-friends_help.png 친구관리도움말 23-recommend.png 도온네 24-share.png 친구 \
    26-dinner_food.png 맛있는버거세트를부탁해요. 27-dinner_served.png 이벤트포인트10점을얻었습니다! \
    29-dinner_skip_confirm.png 루비5개를사용하시겠습니까? 30-dinner_satisfied.png 최고의저녁이었어요! \
    31-dinner_guest_reward.png 주문완료 32-dinner_next_guest.png 빨리먹고싶어요! 33-dinner_helpers.png 도와준친구 \
    34-dinner_help_send.png 친구음식 35-dinner_achieve.png 달성포인트 38-quest_info.png 달성횟수 \
    39-quest_reward.png 이벤트보상 43-franchise_info.png 가맹점에가입하면대항전에참가할수있습니다. \
    46-group_play.png 팀원하나 48-group_rank.png 버거팀2 48-group_rank.png 피자팀1 \
    45-group_story.png 요리대회가열렸어요!버거팀과피자팀이겨뤄요. 49-promo_store.png 오늘은선물을드려요 50-promo_ad_check.png 광고를보고무료로뽑기를할수있어요. \
    52-daily_bonus.png 2일연속출석 53-daily_note.png 2일째출석했습니다. 54-today_buddy.png 오늘의추천친구 \
    54-today_buddy.png 최근접속:05분전 55-today_buddy_next.png 예준네 \
    56-today_buddy_added.png 예준네님과친구가되었습니다. \
    02-gacha_shop.png はな 36-dinner_rank.png はな 36-dinner_rank.png L88 44-franchise_rank.png 바다식당 \
    57-profile_saved.png 오늘도맛있게 \
    01-id_signup.png 닉네임과생일을알려주세요. 14-id_password.png :DEMO100000000000 \
    15-id_password_set.png 비밀번호를설정했습니다. || exit 1
flat=$(tr -d ' \n' <"$out/summary.json")
view() { grep -oE "\"$1\":\{\"labels\":\[[^]]*\]" <<<"$flat"; }
count() { grep -oF -- "\"$2\"" <<<"$(view "$1")" | wc -l; }
for script in 114_set_passwd.php 161_gacha_play.php 107_hotlist_add.php 6_share_buddy.php 114_get_info.php 52_dinner_reward.php \
    52_dinner_request.php 52_char_reward.php 52_char_next.php 51_event_point_reward.php; do
    grep -qF "\"$script\":1" <<<"$flat" || fail "$script was not asked once"
done
grep -qF '"popups":["JpStepGachaShopLayerrow0","BasePopupLayerrow0","BasePopupLayerrow0","JpStepGachaShopLayerrow0"' \
    <<<"$flat" || fail "not the gacha shop, its confirmation, its reward box and the shop again"
# The buddy panel under the hub shows the demo buddy's card; the favourites tab adds one of its own.
[ "$(count 17-favourites_empty.png 민준네)" -eq 1 ] || fail "the favourites tab lists a card at first"
[ "$(count 21-favourites.png 민준네)" -eq 2 ] || fail "the favourites tab does not list the friend added"
# The player's greeting on the profile tab and again in the editor's form.
[ "$(count 10-profile_editor.png 우리가게에어서오세요)" -eq 2 ] || fail "the profile editor's form is empty"
# The food cards are those of the guest's food set: no card refuses the server's food.
if grep -qF "Missmatch foodNo" "$out/game.log"; then fail "$(grep -m1 -F "Missmatch foodNo" "$out/game.log")"; fi
# The dinner's achievement tab and its ranking give the player one rank and one score.
own=$(grep -oE '"[0-9]+위","はな","L88","290점"' <<<"$(view 36-dinner_rank.png)" | cut -d'"' -f2)
[ -n "$own" ] || fail "the dinner ranking has no row of the player's 290 points"
[ "$(count 35-dinner_achieve.png "$own")" -eq 1 ] || fail "the achievement tab does not give rank $own"
[ "$(count 35-dinner_achieve.png 290점)" -eq 1 ] || fail "the achievement tab does not count 290 points"
# The attendance card shows its five days.
[ "$(count 52-daily_bonus.png 일째)" -eq 5 ] || fail "the attendance card does not hold five days"
# Every button in sight on every shot carries a name a play can tap it by.
unnamed=$(grep -oE '"unnamed_buttons":\[[^]]+\]' <<<"$flat")
[ -z "$unnamed" ] || fail "buttons without a name: $unnamed"
grep -qF '"unnamed_buttons":[]' <<<"$flat" || fail "the shots' views lack their unnamed buttons"
# The dinner round: one food served (10 points), three skipped (20 each, 9 rubies), the guest's 100.
grep -qF '"52_dinner_clear.php":3' <<<"$flat" || fail "not three foods skipped"
[ "$(count 30-dinner_satisfied.png 190점)" -eq 1 ] || fail "the satisfied guest's points are not 120 + 10 + 3 x 20"
[ "$(count 31-dinner_guest_reward.png 290점)" -eq 1 ] || fail "the guest's reward did not add 100 points"
[ "$(count 30-dinner_satisfied.png 679)" -eq 1 ] || fail "the skips did not cost 9 of the 688 rubies"
# The app info's bought and won rubies add up to the 688 the HUD shows after the step gacha's 200.
[ "$(count 13-settings_appinfo.png 688)" -eq 1 ] || fail "the HUD does not hold 688 rubies on the app info"
[ "$(count 13-settings_appinfo.png 구매한루비:600)" -eq 1 ] || fail "the app info's bought rubies are not 688 - 88"
[ "$(count 13-settings_appinfo.png 획득한루비:88)" -eq 1 ] || fail "the app info's won rubies are not 88"
# The franchise event shows only its notice to a player without a franchise, and its ranking ranks
# no franchise of the player's.
[ "$(count 43-franchise_info.png 달성포인트)" -eq 0 ] || fail "the franchise event shows play to a player without one"
[ "$(count 44-franchise_rank.png 가입한가맹점없음)" -eq 1 ] || fail "the franchise ranking's own row is not the no-franchise row"
[ "$(count 44-franchise_rank.png 우리가맹점)" -eq 0 ] || fail "the franchise ranking ranks a franchise the player is not in"
# The promotion shop's buddy card gives the demo buddy the level its profile gives.
[ "$(count 49-promo_store.png L38)" -ge 1 ] || fail "the promotion shop's buddy card does not show 민준네's level 38"
# The ad check's OK asks the edition's video network; no reward comes, so no ad gacha touch is sent.
grep -qF "[MaioManager] showRewardVideoAd" "$out/game.log" || fail "the ad check asked for no video"
if grep -qF '"19_gacha_touch.php"' <<<"$flat"; then fail "an ad gacha touch went out without a video"; fi
# Each return logs in again; only the second chain asks for today's buddies (the first one on the
# device only remembers them for next time), and the friend added is the second one shown.
grep -qF '"4_app_login.php":3' <<<"$flat" || fail "not three app logins: the first and two returns"
grep -qF '"105_today_buddy.php":1' <<<"$flat" || fail "today's buddies were not asked once"
[ "$(count 54-today_buddy.png 도온네)" -eq 1 ] || fail "today's buddy is not the first stranger"
grep -qF '7_buddy_add.php, {"buddy_id":"buddy_132"' "$out/game.log" || fail "the friend added is not the one shown"
echo "the Japanese tour plays through"
