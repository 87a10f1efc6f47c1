#!/usr/bin/env bash
# The default play follows the windows the game shows, whatever the writable folder held before the
# launch, in one edition. Each damage of a signed-up folder (settings missing, cut at three points,
# garbage, unreadable; the test server's accounts missing, cut, empty, "{}", garbage, of the wrong
# types, of another player only, unreadable) is a row on two folders: the one the login road alone
# leaves, and the one a whole first launch leaves (the login road and the main road: the first quest
# seen, so a sign-up there opens none). Each first launch cut at three frames, and one cut between
# the terms' two ticks (the first stored alone), is a row of its own, as is a launch on the folder a
# known player's launch leaves (the coming-back chain seen once). Every row ends done in the shop,
# at the end of the main road or of the known player's road, and each of its shots shows what it is
# named for. Rows run JOBS at a time.
# Usage: play_follows_windows.sh GAMEHOST RES_DIR WORK_DIR EDITION [JOBS]
set -u
host=$1 res=$2 out=$3 edition=$4 jobs=${5:-2}
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
# As root the file modes bind only without the override of them: the plays run without it.
limited=()
[ "$(id -u)" = 0 ] && limited=(setpriv --bounding-set -dac_override,-dac_read_search --)

# A label each shot of the login roads shows (spaces left out, as in the flattened summary).
shot_labels='login_terms 이용약관에동의합니다
login_system 게임시작
login_download 데이터목록내려받는중...
login_nickname 닉네임만들기
login_welcome 가입을환영합니다!
login_consent 이벤트소식을푸시알림으로받으시겠습니까?
login_invite 나를초대한친구의닉네임을입력해주세요.
known_login L88
beginner_offer 구매가능:
daily_bonus 출석보너스
daily_note 출석했습니다.
mission_complete 미션완료
today_buddy 오늘의추천친구
shop L88'

# Whether the settings of the folder hold the flag set.
stored() {  # folder key
    tr -d ' \n' 2>/dev/null <"$1/UserDefault.json" | grep -qF "\"$2\":true"
}

# The folders the damages start from, each a first launch of the edition that signed up: the login
# road alone ("signed_up") and the default play, login road and main road ("played").
fixture() {  # name
    local dir=$out/$1 play=(--play)
    [ "$1" = signed_up ] && play=(--play "$res/play/login_edition$edition.txt")
    "$host" "${play[@]}" --edition "$edition" --writable "$dir" --shots "$dir.shots" >"$dir.terminal" 2>&1 &&
        [ -s "$dir/testserver/accounts.json" ] || echo "$1: the first launch did not sign up (see $dir.terminal)"
}

# A first launch cut at the frame.
cut_at() {  # frame folder
    rm -rf "$2" "$2.cut"
    "$host" --play --edition "$edition" --frames "$1" --writable "$2" --shots "$2.cut" >"$2.cut.terminal" 2>&1
    [ $? = 1 ] || echo "the first launch cut at frame $1 did not end cut"
}

# The folder of a first launch cut between the terms' two ticks, found as the first frame whose cut
# has the first tick stored (the frames before the terms drift with the login's steps).
terms_cut() {
    local low=1 high=1200 mid why dir=$out/terms_cut
    why=$(cut_at "$high" "$dir")
    [ -z "$why" ] || { echo "$why"; return; }
    stored "$dir" terms_left || { echo "the first tick is not stored by frame $high"; return; }
    while [ $((high - low)) -gt 0 ]; do
        mid=$(((low + high) / 2))
        why=$(cut_at "$mid" "$dir")
        [ -z "$why" ] || { echo "$why"; return; }
        if stored "$dir" terms_left; then high=$mid; else low=$((mid + 1)); fi
    done
    why=$(cut_at "$high" "$dir")
    [ -z "$why" ] || { echo "$why"; return; }
    stored "$dir" terms_left && ! stored "$dir" terms_right ||
        echo "no frame has the first tick stored alone (at frame $high: $(tr -d ' \n' <"$dir/UserDefault.json"))"
    echo "$high" >"$dir.frame"
}

# The writable folder of a row, damaged as the row says.
damage() {  # row folder
    local row=$1 dir=$2 from=$out/${1%%:*}
    local settings=$dir/UserDefault.json accounts=$dir/testserver/accounts.json
    case $row in
    first_cut_terms)
        cp -a "$out/terms_cut" "$dir"
        return
        ;;
    first_cut_*)
        cut_at "${row#first_cut_}" "$dir"
        return
        ;;
    known_again)
        # The folder a known player's launch leaves: the coming-back chain seen once.
        cp -a "$out/played" "$dir"
        "$host" --play --edition "$edition" --writable "$dir" --shots "$dir.before" >"$dir.before.terminal" 2>&1 ||
            echo "the known player's launch before it did not end done (see $dir.before.terminal)"
        return
        ;;
    esac
    cp -a "$from" "$dir"
    local size
    size=$(stat -c %s "$settings")
    case ${row#*:} in
    settings_missing) rm "$settings" ;;
    settings_cut_early) head -c 40 "$from/UserDefault.json" >"$settings" ;;
    settings_cut_half) head -c $((size / 2)) "$from/UserDefault.json" >"$settings" ;;
    settings_cut_late) head -c $((size - 30)) "$from/UserDefault.json" >"$settings" ;;
    settings_garbage) head -c 4096 /dev/urandom >"$settings" ;;
    settings_unreadable) chmod 000 "$settings" ;;
    accounts_missing) rm "$accounts" ;;
    accounts_cut) printf '{"accounts": [' >"$accounts" ;;
    accounts_empty) : >"$accounts" ;;
    accounts_braces) printf '{}' >"$accounts" ;;
    accounts_garbage) head -c 4096 /dev/urandom >"$accounts" ;;
    # The player's records kept, their user id and nickname not text.
    accounts_wrong_types)
        sed -E 's/"user_id":"[^"]*"/"user_id":0/g; s/"nickname":"[^"]*"/"nickname":[]/g' \
            "$from/testserver/accounts.json" >"$accounts"
        ! grep -qE '"(user_id|nickname)":"' "$accounts" && grep -qF '"user_id":0' "$accounts" ||
            echo "the accounts file's records were not retyped: $(cat "$accounts")"
        ;;
    # Another player, whom none of the editions' sign-ins names.
    accounts_unknown)
        printf '{"4:ridiv-demo-404":{"nickname":"손님","platform_id":"ridiv-demo-404","user_id":"user_404"}}' \
            >"$accounts"
        ;;
    accounts_unreadable) chmod 000 "$accounts" ;;
    esac
}

# One row: the default play on the damaged folder ends done in the shop, its shots as named.
row() {  # row
    local name=$1 dir=$out/${1/:/-}
    local why
    why=$(damage "$1" "$dir")
    [ -z "$why" ] || {
        echo "$name: $why"
        return
    }
    ${limited[@]+"${limited[@]}"} "$host" --play --edition "$edition" --writable "$dir" --shots "$dir.shots" \
        >"$dir.terminal" 2>&1
    local code=$?
    [ "$code" = 0 ] || {
        echo "$name: exit $code: $(grep -m1 'play failed' "$dir.terminal") (see $dir.terminal)"
        return
    }
    tail -n 1 "$dir.terminal" |
        grep -qE '^gamehost: play done at line ([0-9]+) of \1 in (main_road|login_known)\.txt; the shop ready after' ||
        echo "$name: the terminal does not end done in the shop: $(tail -n 1 "$dir.terminal")"
    local s
    s=$(tr -d ' \n' <"$dir.shots/summary.json")
    grep -qF '"result":"done"' <<<"$s" || echo "$name: the summary does not say done"
    local shot label view
    for shot in "$dir.shots"/[0-9][0-9]-*.png; do
        shot=$(basename "$shot")
        label=$(sed -n "s/^${shot:3:-4} //p" <<<"$shot_labels")
        [ -n "$label" ] || continue
        view=$(grep -oE "\"$shot\":\\{\"labels\":\\[[^]]*\\]" <<<"$s")
        grep -qF "$label" <<<"$view" || echo "$name: $shot does not show \"$label\""
        # Only the sign-up's own shots show it; none shows the first quest's story over the shop.
        case ${shot:3:-4} in login_nickname | login_welcome) ;; *)
            ! grep -qE '"닉네임만들기"|새사장님' <<<"$view" || echo "$name: $shot shows the sign-up or a story" ;;
        esac
        # Nor today's recommended buddy but its own.
        [ "${shot:3:-4}" = today_buddy ] || ! grep -qF '"오늘의추천친구"' <<<"$view" ||
            echo "$name: $shot shows today's recommended buddy"
    done
    case ${1#*:} in
    settings_unreadable | accounts_unreadable)
        local file=UserDefault.json
        [ "${1#*:}" = accounts_unreadable ] && file=testserver/accounts.json
        [ "$(stat -c %a "$dir/$file")" = 0 ] || echo "$name: the unreadable $file changed its mode"
        ;;
    settings_cut_* | settings_garbage)
        # The damaged settings are moved aside, said in the game's log and not on the terminal.
        grep -q 'UserDefault: settings file .* is corrupt' "$dir.shots/game.log" ||
            echo "$name: the damaged settings are not in the game's log"
        ! grep -q 'is corrupt' "$dir.terminal" || echo "$name: the damaged settings' line reached the terminal"
        ;;
    first_cut_terms)
        # Both consents stored: the stored one kept, the other ticked.
        stored "$dir" terms_left && stored "$dir" terms_right || echo "$name: the consents are not both stored"
        ;;
    esac
}

damages='settings_missing settings_cut_early settings_cut_half settings_cut_late settings_garbage
settings_unreadable accounts_missing accounts_cut accounts_empty accounts_braces accounts_garbage
accounts_wrong_types accounts_unknown accounts_unreadable'
rows=$(for f in signed_up played; do for d in $damages; do echo "$f:$d"; done; done
    echo first_cut_150 first_cut_300 first_cut_550 first_cut_terms known_again)
# The two fixtures side by side, the search of the terms' cut after the shorter one.
faults=$( (
    fixture signed_up
    terms_cut
) &
    fixture played
    wait)
[ -z "$faults" ] || fail "$faults"
export host res out edition shot_labels
export -f stored cut_at damage row
limited_words=${limited[*]+"${limited[*]}"}
export limited_words
# (the limits travel as words: an array does not pass to a child shell)
faults=$(for r in $rows; do echo "$r"; done |
    xargs -P "$jobs" -L 1 bash -c 'read -ra limited <<<"$limited_words"; row "$0"')
[ -z "$faults" ] || fail "$faults"
echo "the default play in edition $edition ends done in the shop after each of $(wc -w <<<"$rows") damages" \
    "(the terms cut at frame $(cat "$out/terms_cut.frame"))"
