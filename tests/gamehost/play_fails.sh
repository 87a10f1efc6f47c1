#!/usr/bin/env bash
# A script line that does not parse exits 2 before the game starts, naming its line; a tap on a
# button that never shows exits 1 naming its line, with a screenshot and the summary; a drag that
# cannot reach its tile exits 1 naming where the object stayed; a play that --frames or the game's
# exit cuts before its last step exits 1 with a result of its own, never "done", said first on the
# result line. A screenshot that cannot be written fails the play, saying why; a temporary writable
# folder that cannot be made is said with the folder and why, and the play ends failed, its summary
# written and its result line last. No play leaves its temporary writable folder.
set -u
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out/tmp"
export TMPDIR=$out/tmp
fail() { echo "FAIL: $*" >&2; exit 1; }

err=$("$host" --play "$data/bad_line.txt" --shots "$out/bad" 2>&1 >/dev/null); rc=$?
[ "$rc" = 2 ] || fail "bad line: exit $rc, want 2"
grep -q 'line 3: unknown step "jump"' <<<"$err" || fail "bad line: message $err"
[ ! -e "$out/bad/summary.json" ] || fail "bad line: the game started"

"$host" --play "$data/missing_button.txt" --shots "$out/missing" >"$out/missing.log" 2>&1; rc=$?
[ "$rc" = 1 ] || fail "missing button: exit $rc, want 1"
grep -q 'play failed at line 23 (tap no_such_button): no visible node "no_such_button" after 30 s' \
    "$out/missing.log" || fail "missing button: no failure line"
grep -q '"step_reached" : 23' "$out/missing/summary.json" || fail "missing button: step reached"
tail -n 1 "$out/missing.log" | grep -q '^gamehost: play failed at line 23 of ' ||
    fail "missing button: the result line says $(tail -n 1 "$out/missing.log")"
grep -q '"result" : "failed"' "$out/missing/summary.json" || fail "missing button: result"
[ -s "$out/missing/01-failed.png" ] || fail "missing button: no screenshot of the failure"
grep -q '"4_game_login.php"' "$out/missing/summary.json" || fail "missing button: shop never logged in"
"$host" --play "$data/move_off_map.txt" --shots "$out/move" >"$out/move.log" 2>&1; rc=$?
[ "$rc" = 1 ] || fail "move off the map: exit $rc, want 1"
grep -qE 'play failed at line 25 \(move 99,99\): the drag left the object at [0-9]+,[0-9]+$' "$out/move.log" ||
    fail "move off the map: no failure line"
# A failing step whose text holds a terminal's commands: they reach the terminal escaped.
printf 'wait 1\ntap label \033[2J\033]0;owned\007gone\n' >"$out/escapes.txt"
"$host" --play "$out/escapes.txt" --shots "$out/escapes" >"$out/escapes.log" 2>&1; rc=$?
[ "$rc" = 1 ] || fail "escape codes: exit $rc, want 1"
grep -qF 'play failed at line 2 (tap label \u001b[2J\u001b]0;owned\u0007gone)' "$out/escapes.log" ||
    fail "escape codes: the failure line does not show them escaped: $(grep -a 'play failed' "$out/escapes.log")"
! grep -q $'\033' "$out/escapes.log" || fail "escape codes: a raw escape reached the terminal"
# Cut short: by --frames, or by the game itself (the player leaves it by the back key's popup).
# name | script | options | the line saying so | the result
cuts=(
    "--frames|tap_label.txt|--frames 300|--frames 300 ended the play before its last step|cut by --frames"
    "the game's exit|exit_game.txt|--key 6@600|the game ended before the play's last step|cut by the game's exit"
)
for entry in "${cuts[@]}"; do
    IFS='|' read -r name script options said result <<<"$entry"
    dir=$out/cut_${name//[^a-z]/_}
    # shellcheck disable=SC2086  # the options are words
    "$host" --play "$data/$script" $options --shots "$dir" >"$dir.log" 2>&1
    rc=$?
    [ "$rc" = 1 ] || fail "cut by $name: exit $rc, want 1"
    grep -qxF "gamehost: $said" "$dir.log" || fail "cut by $name: no line saying so: $(cat "$dir.log")"
    grep -qE "^gamehost: play $result at line [0-9]+ of [0-9]+ in $script; " "$dir.log" ||
        fail "cut by $name: the result line says $(grep '^gamehost: play ' "$dir.log")"
    grep -qF "\"result\" : \"$result\"" "$dir/summary.json" || fail "cut by $name: the summary says $(grep '"result"' "$dir/summary.json")"
done
[ -s "$out/cut_the_game_s_exit/01-asked.png" ] && [ ! -e "$out/cut_the_game_s_exit/02-never.png" ] ||
    fail "cut by the game's exit: the play did not reach the exit popup, or went past it"
# A screenshot past the file size limit.
(ulimit -f 8 && exec "$host" --play "$data/first_files.txt" --shots "$out/shot_limit") >"$out/shot_limit.log" 2>&1
rc=$?
[ "$rc" = 1 ] || fail "a shot past the size limit: exit $rc, want 1"
grep -qx 'gamehost: play failed at line 3 (screenshot started): cannot write the screenshot: File too large' \
    "$out/shot_limit.log" || fail "a shot past the size limit: $(grep 'play failed' "$out/shot_limit.log")"
# No temporary writable folder (TMPDIR names a folder that is not there), on the default play: nothing
# made or read in the user's data folder either.
TMPDIR=$out/no_such_folder XDG_DATA_HOME=$out/user_data "$host" --play --shots "$out/no_tmp" >"$out/no_tmp.log" 2>&1
rc=$?
[ "$rc" = 1 ] || fail "no temporary folder: exit $rc, want 1: $(cat "$out/no_tmp.log")"
why="cannot make a temporary writable folder in $out/no_such_folder: No such file or directory"
grep -qxF "gamehost: $why" "$out/no_tmp.log" || fail "no temporary folder: not said: $(cat "$out/no_tmp.log")"
tail -n 1 "$out/no_tmp.log" | grep -qxF "gamehost: play failed at no step; the shop never ready; shots, summary.json and game.log in $out/no_tmp" ||
    fail "no temporary folder: the result line says $(tail -n 1 "$out/no_tmp.log")"
grep -qF "\"failure\" : \"$why\"" "$out/no_tmp/summary.json" && grep -q '"result" : "failed"' "$out/no_tmp/summary.json" ||
    fail "no temporary folder: the summary says $(grep -E '"(result|failure)"' "$out/no_tmp/summary.json")"
[ ! -e "$out/no_such_folder" ] && [ ! -e "$out/user_data" ] || fail "no temporary folder: a folder was made"
left=$(ls -A "$TMPDIR")
[ -z "$left" ] || fail "left in the temporary folder: $left"
echo "play failures end as they should"
