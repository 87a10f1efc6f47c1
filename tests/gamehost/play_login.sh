#!/usr/bin/env bash
# The default play of one edition: its first launch's login road into the shop, then the main road;
# then (with "known") a second default play on the same writable folder, which takes the known
# player's road: no sign-up, the account found, the app login; and a third on a copy of that folder
# whose settings file is damaged, which takes the road the game takes: the first launch's screens
# again, then the sign-up and the main road where the player is not found (the own ID was in the
# settings), or the known player's road where the platform's sign-in finds it. Each run: exit 0,
# nothing unanswered but the profile pictures, no missing reply, no assertion and no network popup;
# the terminal ends with the result line.
set -u
# DAMAGED_ROAD (with "known"): "known" where the platform's sign-in finds the player, "sign-up"
# where the player's own ID was kept in the settings alone.
host=$1 out=$2 edition=$3 second=${4:-} damaged_road=${5:-}
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
flat() { tr -d ' \n' <"$1/summary.json"; }
run() {  # road shots result-line-suffix [writable]
    "$host" --play --edition "$edition" --writable "${4:-$out/writable/}" --shots "$2" >"$2.terminal" 2>&1 ||
        fail "$1: exit $? (see $2.terminal)"
    tail -n 1 "$2.terminal" | grep -qE "^gamehost: play done at line ([0-9]+) of \1$3; the shop ready after" ||
        fail "$1: the terminal does not end with the result: $(tail -n 1 "$2.terminal")"
    local s
    s=$(flat "$2")
    grep -qF '"result":"done"' <<<"$s" || fail "$1: the play did not end done"
    local unanswered
    unanswered=$(sed 's/.*"unanswered":\[\([^]]*\)\].*/\1/' <<<"$s" | tr ',' '\n' |
        grep -v '^"https://[^"]*/PS/[0-9a-f]*"$' | grep -v '^$')
    [ -z "$unanswered" ] || fail "$1: unanswered: $unanswered"
    # (a picture's request is named by its md5)
    [ -s "$2/game.log" ] || fail "$1: no game log"
    ! grep -av -E 'no framework reply for [0-9a-f]{32}$' "$2/game.log" |
        grep -qE 'no framework reply|no reply for|Assert failed' ||
        fail "$1: a request without a reply or an assertion (see $2/game.log)"
    grep -qF '"4_app_login.php"' <<<"$s" || fail "$1: no app login"
    grep -qF '"4_game_login.php"' <<<"$s" || fail "$1: the shop never logged in"
    [ "$(sed 's/.*"shop_ready_frame":\(-\?[0-9]*\).*/\1/' <<<"$s")" -ge 0 ] || fail "$1: the shop never got ready"
}
run "the first launch" "$out/first" " in main_road.txt"
first=$(flat "$out/first")
grep -qE '"[0-9]+_signup.php"' <<<"$first" || fail "the first launch did not sign up"
if [ "$second" = known ]; then
    run "the known player's road" "$out/second" " in login_known.txt"
    s=$(flat "$out/second")
    grep -qF 'signup.php' <<<"$s" && fail "the second launch signed up again"
    grep -qF 'search.php' <<<"$s" || fail "the second launch did not look the account up"
    grep -qE '"[0-9]+_update.php"' <<<"$s" || fail "the second launch skipped the version check"
    grep -aq 'data path' "$out/second/game.log" && fail "the second launch downloaded the data files again"
    # Coming back: the beginner package offered at the entry, then the second day's daily bonus.
    grep -qE '"02-beginner_offer.png":\{"labels":\[[^]]*"구매가능:2일23시간"' <<<"$s" ||
        fail "no beginner package offer at the entry"
    grep -qE '"03-daily_bonus.png":\{"labels":\[[^]]*"출석보너스","2일연속출석"' <<<"$s" || fail "no daily bonus"
    cp -a "$out/writable" "$out/damaged"
    printf '{"broken' >"$out/damaged/UserDefault.json"
    if [ "$damaged_road" = known ]; then
        # The platform signs in by itself: the stored account is found with no sign-up.
        run "the damaged settings' road" "$out/third" " in login_known.txt" "$out/damaged"
        s=$(flat "$out/third")
        grep -qF 'signup.php' <<<"$s" && fail "the damaged settings' road signed up again"
        grep -qE '"[0-9]+-daily_bonus.png":\{"labels":\[[^]]*"출석보너스","3일연속출석"' <<<"$s" ||
            fail "the damaged settings' road: no third day's daily bonus"
        # The first launch's road up to the sign-in (the terms shown again), then the known player's.
        grep -q "^gamehost: play line [0-9]* of login_edition$edition.txt: the sign-in found the player" \
            "$out/third/game.log" || fail "the damaged settings' road: the known road did not follow the sign-in"
    else
        run "the damaged settings' road" "$out/third" " in main_road.txt" "$out/damaged"
        grep -qE '"[0-9]+_signup.php"' <<<"$(flat "$out/third")" || fail "the damaged settings' road did not sign up"
    fi
    grep -q 'UserDefault: settings file .* is corrupt' "$out/third/game.log" ||
        fail "the damaged settings' road: the damage is not in the game's log"
fi
echo "edition $edition logs in${second:+, comes back as the known player and takes the road of the game when its settings are damaged}"
