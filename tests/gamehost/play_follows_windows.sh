#!/usr/bin/env bash
# The default play follows the windows the game shows, whatever the writable folder held before the
# launch: one row for each damage of a signed-up folder (settings missing, cut at three points,
# garbage, unreadable; the test server's accounts missing, cut, empty, garbage, unreadable) and for
# each first launch cut at three frames, in one edition. Every row ends done in the shop, at the end
# of the main road or of the known player's road, and each of its shots shows what it is named for.
# Rows run JOBS at a time.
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
shop L88'

# The first launch of an edition, on the login road alone: the signed-up folder the damages start from.
sign_up() {
    "$host" --play "$res/play/login_edition$1.txt" --edition "$1" --writable "$out/signed_up$1" \
        --shots "$out/signed_up$1.shots" >"$out/signed_up$1.terminal" 2>&1 &&
        [ -s "$out/signed_up$1/testserver/accounts.json" ] || echo "edition $1: the first launch did not sign up"
}

# The writable folder of a row, damaged as the row says.
damage() {  # row edition folder
    local row=$1 edition=$2 dir=$3 settings=$3/UserDefault.json accounts=$3/testserver/accounts.json
    case $row in
    first_cut_*)
        "$host" --play --edition "$edition" --frames "${row#first_cut_}" --writable "$dir" \
            --shots "$dir.cut" >"$dir.cut.terminal" 2>&1
        [ $? = 1 ] && return 0
        echo "the first launch cut at frame ${row#first_cut_} did not end cut"
        return 1
        ;;
    esac
    cp -a "$out/signed_up$edition" "$dir"
    local size
    size=$(stat -c %s "$settings")
    case $row in
    settings_missing) rm "$settings" ;;
    settings_cut_early) head -c 40 "$out/signed_up$edition/UserDefault.json" >"$settings" ;;
    settings_cut_half) head -c $((size / 2)) "$out/signed_up$edition/UserDefault.json" >"$settings" ;;
    settings_cut_late) head -c $((size - 30)) "$out/signed_up$edition/UserDefault.json" >"$settings" ;;
    settings_garbage) head -c 4096 /dev/urandom >"$settings" ;;
    settings_unreadable) chmod 000 "$settings" ;;
    accounts_missing) rm "$accounts" ;;
    accounts_cut) printf '{"accounts": [' >"$accounts" ;;
    accounts_empty) : >"$accounts" ;;
    accounts_garbage) head -c 4096 /dev/urandom >"$accounts" ;;
    accounts_unreadable) chmod 000 "$accounts" ;;
    esac
}

# One row: the default play on the damaged folder ends done in the shop, its shots as named.
row() {  # row edition
    local name=$1-$2 dir=$out/$1-$2
    local why
    why=$(damage "$1" "$2" "$dir") || {
        echo "$name: $why"
        return
    }
    ${limited[@]+"${limited[@]}"} "$host" --play --edition "$2" --writable "$dir" --shots "$dir.shots" \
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
    done
    case $1 in
    settings_unreadable | accounts_unreadable)
        local file=UserDefault.json
        [ "$1" = accounts_unreadable ] && file=testserver/accounts.json
        [ "$(stat -c %a "$dir/$file")" = 0 ] || echo "$name: the unreadable $file changed its mode"
        ;;
    settings_cut_* | settings_garbage)
        # The damaged settings are moved aside, said in the game's log and not on the terminal.
        grep -q 'UserDefault: settings file .* is corrupt' "$dir.shots/game.log" ||
            echo "$name: the damaged settings are not in the game's log"
        ! grep -q 'is corrupt' "$dir.terminal" || echo "$name: the damaged settings' line reached the terminal"
        ;;
    esac
}

rows='settings_missing settings_cut_early settings_cut_half settings_cut_late settings_garbage
settings_unreadable accounts_missing accounts_cut accounts_empty accounts_garbage accounts_unreadable
first_cut_150 first_cut_300 first_cut_550'
faults=$(sign_up "$edition")
[ -z "$faults" ] || fail "$faults"
export host res out shot_labels
export -f damage row
limited_words=${limited[*]+"${limited[*]}"}
export limited_words
# (the limits travel as words: an array does not pass to a child shell)
faults=$(for r in $rows; do echo "$r $edition"; done |
    xargs -P "$jobs" -L 1 bash -c 'read -ra limited <<<"$limited_words"; row "$0" "$1"')
[ -z "$faults" ] || fail "$faults"
echo "the default play in edition $edition ends done in the shop after each of $(wc -w <<<"$rows") damages"
