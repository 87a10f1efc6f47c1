#!/usr/bin/env bash
# The social tour (content/res/play/tour_social.txt): the checks of play_tour.sh, each listed window
# probed by a row of its reply (a name, a post, a message, a level), then the choices the choosers
# made reach the server (the friends by level, recommendations of a similar level, last week's
# ranking of friends, the board's own posts, the edited gender and birth year), and what was
# written comes back in its list. Then a first launch the version check stops
# (tests/data/play/forced_update.txt) shows the forced-update popup.
# Usage: play_tour_social.sh HOST TOUR OUT
set -u
host=$1 tour=$2 out=$3
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }
# The play's clock starts at the machine's time: the demo player of 28 was born 28 years before this
# year, the chooser opens on last year, and the year the tour picks (2022, scrolled to) gives this
# year's age.
year=$(date +%Y)
"$here/play_tour.sh" "$host" "$tour" "$out" \
    01-comeback.png 복귀선물 02-comeback_note.png 복귀를환영합니다!선물을확인해주세요. \
    03-friends_sort.png 레벨순 04-friends_by_level.png 99 05-friends_blocked.png 유현네 \
    06-group_note.png 도진네 07-group_note_written.png 이번주말에같이장사해요 \
    08-recommend_types.png 비슷한레벨 09-recommend_similar.png 주현네 \
    10-ranking_targets.png 친구 11-ranking_friends.png 민준네 12-ranking_periods.png 지난주 \
    13-ranking_last_week.png 경력10850 14-ranking_reward.png 1/2 \
    15-board.png 감자튀김함께팔친구구해요45 16-board_write.png 감자튀김같이만들친구구해요 \
    17-board_written.png 감자튀김같이만들친구구해요 18-board_filters.png 내글 19-board_own.png 가게주인 \
    20-guestbook_blocked.png 주빈네 21-inbox_blocked.png 유현네 \
    22-talk.png 도와줘서고마워요 23-talk_written.png 내일농장에갈게요 24-profile_editor.png $((year - 28)) \
    25-profile_genders.png 여성 26-profile_years.png $((year - 1)) 27-profile_edited.png 2022 \
    28-profile_saved.png $((year - 2022))세 29-mini_profile.png 유호네 30-ridiv_invite.png 가람 \
    31-ridiv_gift.png 서아네 \
    count:8_msgbox_add_all.php 1 count:21_board_add.php 1 count:8_msgbox_add.php 1 \
    count:8_set_profile.php 1 count:22_rank_notify.php 1 || exit 1
sent() { grep -qF "$1" "$out/game.log" || fail "not sent: $1"; }
sent '7_buddy_list_type.php, {"page_no":0,"relation":3,"session":"***","sort":3'
sent '7_buddy_rc.php, {"session":"***","type":3'
sent '22_rank_lastweek.php'
sent '21_board_list.php, {"board_type":3,"idx_no":0,"list_type":1'
sent '8_set_profile.php, {"birth":2022,"gender":2'
flat=$(tr -d ' \n' <"$out/summary.json")
view() { grep -oE "\"$1\":\{\"labels\":\[[^]]*\]" <<<"$flat"; }
# The own posts are the one written, without the others; the similar levels lead with the nearest.
if grep -qF 감자튀김함께팔친구구해요 <<<"$(view 19-board_own.png)"; then fail "the own posts list others' posts"; fi
grep -qF '"buddy_list":[{"buddy":"0","id":"buddy_171","idx":"171","level":"91"' "$out/game.log" ||
    fail "the similar-level recommendations do not lead with the level nearest 88"
# The forced update, a play of its own: the login goes no further.
"$here/play_window.sh" "$host" "$here/../data/play/forced_update.txt" "$out-update" \
    01-forced_update.png 새버전이나왔습니다.업데이트해주세요. 01-forced_update.png 업데이트 || exit 1
grep -qF '"result":"102"' "$out-update/game.log" || fail "the version check did not ask for the update"
echo "the social tour opened every window"
