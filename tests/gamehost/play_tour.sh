#!/usr/bin/env bash
# The tour (the packaged tour.txt): exits 0 and ends done, every request answered, no missing answer
# and no assertion line in the log, no picture missing, no native alert box, no network popup, and a few of its
# shots show their windows:
# each SHOT after the output folder shows the label given after it (spaces dropped, as in the flat
# summary) or, for a label starting with "popup:", has that popup up; a label starting with "sent:"
# names a game-server script the tour sent (the shot is the one that shows its outcome); one
# starting with "twice:" is a label the shot shows at least twice (a value beside the HUD's); a SHOT
# "count:SCRIPT" wants the game server asked SCRIPT as many times as the number after it. The
# shots' names sort in the order they were taken.
# Usage: play_tour.sh HOST TOUR OUT [SHOT LABEL | count:SCRIPT N]...
set -u
host=$1 tour=$2 out=$3
shift 3
rm -rf "$out" && mkdir -p "$(dirname "$out")"
fail() { echo "FAIL: $*" >&2; exit 1; }
"$host" --play "$tour" --shots "$out" >"$out.log" 2>&1 || fail "exit $? (see $out.log)"
s=$out/summary.json
[ -f "$s" ] || fail "no summary"
flat=$(tr -d ' \n' <"$s")
grep -qF '"result":"done"' <<<"$flat" || fail "the tour did not end done: $(grep -o '"failure":"[^"]*"' <<<"$flat")"
grep -qF '"unanswered":[]' <<<"$flat" || fail "unanswered: $(grep -o '"unanswered":\[[^]]*\]' <<<"$flat")"
[ -s "$out/game.log" ] || fail "no game log in $out"
for line in 'no test answer' 'no framework reply' 'no reply for' 'Assert failed' 'missing, showing a placeholder' \
    'message box:'; do
    if grep -qF "$line" "$out/game.log"; then
        fail "\"$line\" in $out/game.log: $(grep -m1 -F "$line" "$out/game.log")"
    fi
done
if grep -qF 'GCPopUpnetworkerror' <<<"$flat"; then fail "the network popup came up"; fi
taken=$(grep -oE '"screenshots":\[[^]]*\]' <<<"$flat" | grep -oE '[^/"]+\.png')
[ -n "$taken" ] || fail "no shots listed in the summary"
[ "$(LC_ALL=C ls "$out" | grep -E '\.png$')" = "$taken" ] ||
    fail "the shots' names do not sort in the order they were taken: $(diff <(LC_ALL=C ls "$out" | grep -E '\.png$') <(echo "$taken") | head -n 6)"
while [ $# -ge 2 ]; do
    if [ "${1#count:}" != "$1" ]; then
        script=${1#count:}
        asked=$(grep -oE "\"${script//./\\.}\":[0-9]+" <<<"$flat" | head -n1 | cut -d: -f2)
        [ "${asked:-0}" = "$2" ] || fail "$script asked ${asked:-0} times, not $2"
        shift 2
        continue
    fi
    view=$(grep -oE "\"$1\":\{\"labels\":\[[^]]*\],\"object_states\":\{[^}]*\},\"popups\":\[[^]]*\]" <<<"$flat")
    [ -n "$view" ] || fail "no view of $1"
    if [ "${2#sent:}" != "$2" ]; then
        grep -qE "\"game_server\":\{[^}]*\"${2#sent:}\":[1-9]" <<<"$flat" || fail "${2#sent:} was not sent"
    elif [ "${2#twice:}" != "$2" ]; then
        shown=$(grep -oF -- "\"${2#twice:}\"" <<<"$view" | wc -l)
        [ "$shown" -ge 2 ] || fail "$1 shows ${2#twice:} $shown times, not twice: $view"
    elif [ "${2#popup:}" != "$2" ]; then
        grep -qE "\"popups\":\[[^]]*\"${2#popup:}\"" <<<"$view" || fail "$1 has no ${2#popup:} up: $view"
    else
        grep -qF -- "\"$2\"" <<<"$view" || fail "$1 does not show $2: $view"
    fi
    shift 2
done
# Every button in sight on every shot carries a name a play can tap it by.
unnamed=$(grep -oE '"unnamed_buttons":\[[^]]+\]' <<<"$flat")
[ -z "$unnamed" ] || fail "buttons without a name: $unnamed"
grep -qF '"unnamed_buttons":[]' <<<"$flat" || fail "the shots' views lack their unnamed buttons"
echo "the tour opened every window"
