#!/usr/bin/env bash
# The default play (the packaged main road) end to end: exits 0, and summary.json shows the demo
# player at shop ready and, at the end, what the sample data's prices, rewards, recipe and harvest
# make of it; every request answered (the framework's counted apart), no missing answer, no
# assertion line, no missing picture and no network popup; the cook start and level-up popups and no error popup (row
# 1); the placed objects where the road put them, the keep holding fries with at least one sold,
# the fryer idle, the field growing again and no touch block left; and screenshots of the shop
# (grass on the farm, the floor in the store), not of the logo.
set -u
host=$1 probe=$2 out=$3
rm -rf "$out" && mkdir -p "$(dirname "$out")"
fail() { echo "FAIL: $*" >&2; exit 1; }
"$host" --play --shots "$out" >"$out.log" 2>&1 || fail "exit $? (see $out.log)"
s=$out/summary.json
[ -f "$s" ] || fail "no summary"
flat=$(tr -d ' \n' <"$s")
has() { grep -qF -- "$1" <<<"$flat" || fail "summary lacks $1"; }
has '"result":"done"'

# The demo player: level 88, 888 experience, 888,888 gold, 888 ruby, ingredient n at 1000 + n.
stock='"1":1001,"10":1010,"11":1011,"12":1012,"2":1002,"3":1003,"4":1004,"5":1005,"6":1006,"7":1007,"8":1008,"9":1009'
has '"player_at_shop_ready":{"gold":888888,"ingredients":{'"$stock"'},"level":88,"ruby":888,"xp":888}'
# At the end (sample data): gold 888,888 - 2,920 for the eight objects (warehouse 1,200, field 200,
# door 100, counter 400, fryer 400, keep 320, table 200, chair 100) + 17,600 for leaving level 88;
# ruby + 1 for it, - 2 for the first quest's second skip; level 89 (888 + 6 from the fries + 10 from the potatoes passes 890, leaving 14);
# potatoes (2) 1,002 - 3 for the fries + 10 harvested.
stock_end=${stock/\"2\":1002/\"2\":1009}
has '"player_at_end":{"gold":903568,"ingredients":{'"$stock_end"'},"level":89,"ruby":887,"xp":14}'

# Every request answered, the framework's (the profile pictures) too and counted apart from the
# game server's; the service check (sent every 30 s) among the answered. No missing answer, no
# assertion and no native alert box in the log, and no network popup.
has '"unanswered":[]'
grep -qE '"framework":\{[^}]*"PS":' <<<"$flat" || fail "the profile pictures are not counted among the framework's requests"
grep -qE '"framework":\{[^}]*"4_app_login.php":1' <<<"$flat" || fail "the app login is not counted among the framework's requests"
has '"4_before_login.php","4_game_login.php"'
grep -qF '"chk_service.php"' "$s" || fail "the service check was not sent"
[ -s "$out/game.log" ] || fail "no game log in $out"
for line in 'no test answer' 'no framework reply' 'no reply for' 'Assert failed' 'missing, showing a placeholder' \
    'message box:'; do
    n=$(grep -cF "$line" "$out/game.log")
    [ "$n" = 0 ] || fail "$n \"$line\" line(s) in $out/game.log: $(grep -m1 -F "$line" "$out/game.log")"
done
grep -qF 'GCPopUpnetworkerror' <<<"$flat" && fail "the network popup came up"
for script in 10_object.php 10_factory.php 10_gate.php 10_stand.php 17_cook_start.php 17_cook_harvest.php \
    15_sell_save.php 16_farm_harvest.php; do
    grep -qF "\"$script\"" "$s" || fail "$script was not sent"
done
# The visit: one visit request, then the factory info of the buddy's farm and of store 2 before the
# login on the way home. Logged in twice: at the start and on the way home (no refresh of an
# out-of-step shop).
requests=$(sed 's/.*"requests":\[\([^]]*\)\].*/\1/' <<<"$flat")
sent_count() { grep -oF "\"$1\"" <<<"$requests" | wc -l; }
[ "$(sent_count 7_buddy_visit.php)" = 1 ] || fail "the buddy visit was not sent once"
[ "$(sent_count 4_game_login.php)" = 2 ] || fail "the game login was not sent twice"
visit_infos=$(sed 's/.*"requests":\[\([^]]*\)\].*/\1/' <<<"$flat" | tr ',' '\n' |
    sed -n '/"7_buddy_visit.php"/,/"4_game_login.php"/p' | grep -c '"4_factory_info.php"')
[ "$visit_infos" = 2 ] || fail "not one factory info per visited area ($visit_infos)"

# The first quest: started and queried once, both sub-missions skipped, its reward claimed once.
for pair in 9_level_start.php:1 9_level_quest.php:1 9_level_clear.php:2 9_level_reward.php:1; do
    [ "$(sent_count "${pair%%:*}")" = "${pair##*:}" ] || fail "${pair%%:*} not sent ${pair##*:} time(s)"
done

has '"CookStartPopupLayerrow0"'
has '"LevelUpPopupLayerrow0"'
grep -q 'row 1"' "$s" && fail "an error popup (row 1) came up"

# The placed objects, by the server's tiles; the fryer idle (1), the field growing (2).
has '{"dir":1,"no":310010100,"state":1,"x":4,"y":4}'
has '{"dir":1,"no":120010100,"state":2,"x":8,"y":4}'
has '{"dir":1,"no":820010100,"state":1,"x":2,"y":2}'
has '{"dir":1,"no":710010100,"state":1,"x":6,"y":6}'
has '{"dir":1,"no":520010100,"state":1,"x":4,"y":7}'
has '{"dir":1,"no":720010100,"state":1,"x":9,"y":9}'
has '{"dir":1,"no":730010100,"state":1,"x":9,"y":8}'
keep=$(grep -oE '\{"dir":1,"food_count":[0-9]+,"food_no":103,"no":620010100,"sold":[0-9]+,"state":1,"x":8,"y":4\}' <<<"$flat")
[ -n "$keep" ] || fail "the keep does not hold fries at 8,4"
sold=$(sed 's/.*"sold":\([0-9]*\).*/\1/' <<<"$keep")
count=$(sed 's/.*"food_count":\([0-9]*\).*/\1/' <<<"$keep")
[ "$sold" -ge 1 ] || fail "no fries sold"
[ $((sold + count)) = 30 ] || fail "fries sold $sold and left $count, not the 30 cooked"
has '"touch_blocks":0'

# The shots: grass on the farm, the floor in the store (the logo is yellow and dark blue).
grassy() { [ "$2" -gt $(($1 + 20)) ] && [ "$2" -gt $(($3 + 20)) ]; }
floor() { [ "$1" -gt 180 ] && [ "$2" -gt 150 ] && [ "$3" -gt 110 ] && [ "$1" -gt $(($3 + 30)) ]; }
looks() {
    local kind=$1 file=$out/$2 hits=0
    [ -s "$file" ] || fail "screenshot $2 missing"
    while read -r r g b; do
        $kind "$r" "$g" "$b" && hits=$((hits + 1))
    done < <("$probe" "$file" 0.05,0.55 0.1,0.8 0.9,0.55 0.95,0.7)
    [ "$hits" -ge 3 ] || fail "$2 does not show the $kind shop ($hits of 4 probes)"
}
looks grassy 07-shop.png
looks grassy 08-buddy_farm.png
looks floor 09-buddy_store.png
looks grassy 13-farm.png
looks floor 14-store.png
looks floor 17-guests.png
looks grassy 18-harvest.png
# The visit's shots: the home button stands at the bottom-right corner of both, in its own colour,
# not the farm's grass nor the store's floor behind it.
home_farm=$("$probe" "$out/08-buddy_farm.png" 0.985,0.975)
home_store=$("$probe" "$out/09-buddy_store.png" 0.985,0.975)
[ -n "$home_farm" ] && [ "$home_farm" = "$home_store" ] || fail "no home button at the corner ($home_farm / $home_store)"
read -r r g b <<<"$home_farm"
grassy "$r" "$g" "$b" && fail "the farm's corner shows grass, not the home button"
floor "$r" "$g" "$b" && fail "the store's corner shows floor, not the home button"

# Buttons carry their captions: white words with a dark outline across the frame, here the game
# menu's name under its icon and the mission window's OK.
captioned() {
    local file=$out/$1 y=$2 x0=$3 x1=$4 white=0 dark=0 x
    local points=()
    for i in $(seq 0 16); do
        x=$(awk -v a="$x0" -v b="$x1" -v i="$i" 'BEGIN { printf "%.4f", a + (b - a) * i / 16 }')
        points+=("$x,$y")
    done
    while read -r r g b; do
        [ "$r" -ge 240 ] && [ "$g" -ge 240 ] && [ "$b" -ge 240 ] && white=$((white + 1))
        [ "$r" -lt 70 ] && [ "$g" -lt 70 ] && [ "$b" -lt 70 ] && dark=$((dark + 1))
    done < <("$probe" "$file" "${points[@]}")
    [ "$white" -ge 1 ] && [ "$dark" -ge 1 ] || fail "$1 shows no caption at y $y ($white white, $dark dark)"
}
captioned 07-shop.png 0.955 0.94 0.975
captioned 11-mission_complete.png 0.79 0.48 0.52

# Each shot by what it must show, from the summary's view of it: the labels on screen (their spaces
# dropped, as in the flat summary), the popups up (closing ones too) and the state of each object
# number on the current area.
view() { grep -oE "\"$1\":\{\"labels\":\[[^]]*\],\"object_states\":\{[^}]*\},\"popups\":\[[^]]*\],\"unnamed_buttons\":\[[^]]*\]\}" <<<"$flat"; }
shows() {
    local v
    v=$(view "$1")
    [ -n "$v" ] || fail "no view of $1 in the summary"
    grep -qF -- "$2" <<<"$v" || fail "$1 does not show $2: $v"
}
# The login chain of the first launch: the terms, the system page, the download under way (its gauge
# part filled: green at a quarter, still dark at seven tenths), the nickname typed, the welcome,
# the push consent.
shows 01-login_terms.png '"이용약관에동의합니다"'
shows 02-login_system.png '"게임시작"'
shows 03-login_download.png '"데이터목록내려받는중..."'
read -r r g b < <("$probe" "$out/03-login_download.png" 0.25,0.92)
[ "$g" -gt $((r + 60)) ] || fail "03-login_download.png shows no filled gauge at 0.25,0.92 ($r $g $b)"
read -r r g b < <("$probe" "$out/03-login_download.png" 0.7,0.92)
[ "$g" -lt 120 ] || fail "03-login_download.png shows the gauge full at 0.7,0.92 ($r $g $b): no download under way"
shows 04-login_nickname.png '"닉네임만들기","가게주인"'
shows 05-login_welcome.png '"가입을환영합니다!"'
shows 06-login_consent.png '"이벤트소식을푸시알림으로받으시겠습니까?"'
shows 07-shop.png '"L88"'
shows 07-shop.png '"popups":[]'
# Nothing placed and nothing spent yet: the ruby and gold of the demo player, no object on the farm.
shows 07-shop.png '"888","888,888"'
shows 07-shop.png '"object_states":{}'
shows 08-buddy_farm.png '"민준네"'
shows 08-buddy_farm.png '"L38"'
shows 09-buddy_store.png '"민준네"'
shows 09-buddy_store.png '"710040100":1'
shows 10-area_shop.png '"감자밭","200"'
shows 11-mission_complete.png '"popups":["LevelMissionCompleteLayer"]'
shows 11-mission_complete.png '"미션완료"'
shows 12-missions_done.png '"popups":[]'
# The mission window gone, the second skip paid (2 ruby), the mission labels gone with it.
shows 12-missions_done.png '"886","888,888"'
view 12-missions_done.png | grep -qF '"미션완료"' && fail "12-missions_done.png still shows the mission complete window"
shows 13-farm.png '"object_states":{"120010100":1,"310010100":1}'
shows 14-store.png '"object_states":{"520010100":1,"620010100":1,"710010100":1,"720010100":1,"730010100":1,"820010100":1}'
# The fryer cooking (state 2) once the cook popup has gone, and the floor where the popup stood.
shows 15-cooking.png '"520010100":2'
shows 15-cooking.png '"popups":[]'
for point in 0.5,0.5 0.4,0.35 0.6,0.65; do
    read -r r g b < <("$probe" "$out/15-cooking.png" "$point")
    floor "$r" "$g" "$b" || fail "15-cooking.png shows no floor at $point ($r $g $b): the cook popup is still up"
done
# The level-up popup with level 89, in the HUD too; its blue table and its dark frame.
shows 16-level_up.png '"popups":["LevelUpPopupLayer"]'
shows 16-level_up.png '"Level89"'
shows 16-level_up.png '"L89"'
read -r r g b < <("$probe" "$out/16-level_up.png" 0.5,0.3)
[ "$b" -gt 200 ] && [ "$r" -lt 120 ] || fail "16-level_up.png shows no popup table at 0.5,0.3 ($r $g $b)"
read -r r g b < <("$probe" "$out/16-level_up.png" 0.165,0.5)
[ "$b" -gt $((r + 40)) ] && [ "$b" -lt 140 ] || fail "16-level_up.png shows no popup frame at 0.165,0.5 ($r $g $b)"
# The ribbon at the popup's foot shows its middle star below the list.
read -r r g b < <("$probe" "$out/16-level_up.png" 0.5,0.963)
[ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 100 ] || fail "16-level_up.png shows no star on its foot's ribbon ($r $g $b)"
shows 17-guests.png '"L89"'
shows 17-guests.png '"popups":[]'
# The guests have bought from the keep: its stock balloon, the area's first label, shows fewer than
# the 30 cooked (it showed 30 over the level-up popup).
keep_count() { view "$1" | sed 's/.*"labels":\["\([0-9]*\)".*/\1/'; }
[ "$(keep_count 16-level_up.png)" = 30 ] || fail "16-level_up.png does not show the keep's 30 fries"
count=$(keep_count 17-guests.png)
[[ "$count" =~ ^[0-9]+$ ]] && [ "$count" -lt 30 ] || fail "17-guests.png shows no keep sold from ($count)"
shows 18-harvest.png '"120010100":2'
# The harvest's rewards rising from the field: 10 potatoes and 10 experience.
shows 18-harvest.png '"V10","X10"'
# Every button in sight on every shot carries a name a play can tap it by.
unnamed=$(grep -oE '"unnamed_buttons":\[[^]]+\]' "$s")
[ -z "$unnamed" ] || fail "buttons without a name: $unnamed"
[ "$(grep -oF '"unnamed_buttons":[]' <<<"$flat" | wc -l)" -ge 18 ] || fail "a shot's view lacks its unnamed buttons"
echo "the main road played"
