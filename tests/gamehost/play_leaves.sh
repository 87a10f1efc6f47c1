#!/usr/bin/env bash
# What a play leaves: into a shots folder that holds an earlier play's files (screenshots
# NN-NAME.png, summary.json, game.log) and others, the play removes the earlier play's alone and
# writes its own; the game's log goes to game.log with its lines, the terminal shows a line per
# screenshot and the result; --screenshot FILE writes the last frame. Without --shots the summary
# and the log stay on the terminal. What the play would write where it may not is refused before it
# plays.
# Usage: play_leaves.sh GAMEHOST PLAY_DATA_DIR WORK_DIR
set -u
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out/shots" "$out/shots/04-folder.png" "$out/elsewhere"
fail() { echo "FAIL: $*" >&2; exit 1; }
shots=$out/shots
for earlier in 01-selection.png 07-shop.png 123-long_ago.png summary.json game.log; do
    echo earlier >"$shots/$earlier"
done
for other in notes.txt 1-one_digit.png 05-shop.jpg 06-shop.png.txt 08-bad.name.png 09-.png; do
    echo other >"$shots/$other"
done
echo outside >"$out/elsewhere/shot.png"
ln -s "$out/elsewhere/shot.png" "$shots/03-link.png"
"$host" --play "$data/tap_label.txt" --shots "$shots" --screenshot "$out/last.png" >"$out/terminal" 2>&1 ||
    fail "exit $? (see $out/terminal)"
left=$(cd "$shots" && ls -A | sort | tr '\n' ' ')
want='01-selection.png 02-placed.png 03-link.png 04-folder.png 05-shop.jpg 06-shop.png.txt 08-bad.name.png 09-.png 1-one_digit.png game.log notes.txt summary.json '
[ "$left" = "$want" ] || fail "the shots folder holds: $left"
[ "$(cat "$out/elsewhere/shot.png")" = outside ] || fail "the file a link named like a shot points to was changed"
for other in notes.txt 1-one_digit.png 05-shop.jpg 06-shop.png.txt 08-bad.name.png 09-.png; do
    [ "$(cat "$shots/$other")" = other ] || fail "$other was changed"
done
grep -q '"result" : "done"' "$shots/summary.json" || fail "the summary is not the play's"
[ "$(head -c 8 "$shots/01-selection.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "01-selection.png is not the play's screenshot"
[ "$(head -c 8 "$out/last.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "--screenshot wrote no PNG"
# The log's own lines in its file, none on the terminal: there a line per screenshot and the result.
grep -q '^gamehost: ran [0-9]* frames$' "$shots/game.log" || fail "no game log"
grep -qF 'earlier' "$shots/game.log" && fail "the earlier log is still there"
want="gamehost: line 27, 01-selection.png
gamehost: line 30, 02-placed.png"
[ "$(head -n 2 "$out/terminal")" = "$want" ] || fail "the terminal does not list the screenshots: $(head -n 2 "$out/terminal")"
[ "$(wc -l <"$out/terminal")" = 3 ] || fail "the terminal holds more than the play's lines: $(sed -n '3,5p' "$out/terminal")"
tail -n 1 "$out/terminal" |
    grep -qE "^gamehost: play done at line 30 of 30 in tap_label.txt; the shop ready after [0-9.]+ s \(frame [0-9]+\); shots, summary.json and game.log in $shots\$" ||
    fail "the terminal does not end with the result: $(tail -n 1 "$out/terminal")"
# Without a shots folder: the log and the summary on the standard output, the result last.
"$host" --play "$data/tap_label.txt" >"$out/bare" 2>&1 || fail "without shots: exit $?"
grep -q '^gamehost: ran [0-9]* frames$' "$out/bare" || fail "without shots: no log on the terminal"
grep -q '"result" : "done"' "$out/bare" || fail "without shots: no summary on the terminal"
tail -n 1 "$out/bare" | grep -qE '^gamehost: play done at line 30 of 30 in tap_label.txt; .*; no shots folder, the summary printed above$' ||
    fail "without shots: the terminal does not end with the result: $(tail -n 1 "$out/bare")"
# What the play would write is looked at before it plays: a link, a folder or a pipe at the name of
# one of its screenshots (a failure's too), its summary or --screenshot, or --screenshot in a folder
# that is not there, refuses the play at once (exit 2, the path and why), nothing played, nothing
# written through the link and nothing blocking on the pipe.
# name | what is planted (link, folder, pipe, none) | where | the play's options after the shots | why
refusals=(
    "a link as a screenshot|link|02-placed.png||a link stands there"
    "a link as the failure's screenshot|link|03-failed.png||a link stands there"
    "a folder as a screenshot|folder|01-selection.png||Is a directory"
    "a pipe as the summary|pipe|summary.json||not a regular file"
    "a folder as the summary|folder|summary.json||Is a directory"
    "a link as --screenshot|link|../last.png|--screenshot $out/last.png|a link stands there"
    "a folder as --screenshot|folder|../last.png|--screenshot $out/last.png|Is a directory"
    "--screenshot in a missing folder|none|-|--screenshot $out/no_such_folder/last.png|No such file or directory"
)
for entry in "${refusals[@]}"; do
    IFS='|' read -r name kind at options why <<<"$entry"
    rm -rf "$shots" "$out/last.png" && mkdir -p "$shots"
    case $kind in
    link) ln -s "$out/elsewhere/shot.png" "$shots/$at" ;;
    folder) mkdir "$shots/$at" ;;
    pipe) mkfifo "$shots/$at" ;;
    esac
    path=$shots/$at
    [ "$kind" = none ] || [[ $at != ../* ]] || path=$out/${at#../}
    [ "$kind" != none ] || path=${options#--screenshot }
    # shellcheck disable=SC2086  # the options are words
    "$host" --play "$data/tap_label.txt" --shots "$shots" $options >"$out/refused" 2>&1
    code=$?
    [ "$code" = 2 ] || fail "$name: exit $code, want 2 (see $out/refused)"
    grep -qxF "gamehost: cannot write $path: $why" "$out/refused" || fail "$name: $(tail -n 1 "$out/refused")"
    ! grep -q '^gamehost: line \|^gamehost: play ' "$out/refused" || fail "$name: the play was played"
    [ "$(cat "$out/elsewhere/shot.png")" = outside ] || fail "$name: a file was written through the link"
done
# A summary that cannot be written when the play ends (a folder made in its place while it plays):
# the play says so and fails, and its result line says where the rest is.
rm -rf "$shots" && mkdir -p "$shots"
"$host" --play "$data/long_wait.txt" --shots "$shots" >"$out/no_summary" 2>&1 &
run=$!
for ((n = 0; n < 3000; n++)); do
    [ -e "$shots/01-started.png" ] || ! kill -0 "$run" 2>/dev/null && break
    sleep 0.1
done
mkdir "$shots/summary.json"
kill -TERM "$run"
wait "$run"
code=$?
[ "$code" = 143 ] || fail "a summary that cannot be written: exit $code, want 143"
grep -q "^gamehost: cannot write $shots/summary.json: Is a directory\$" "$out/no_summary" ||
    fail "a summary that cannot be written: $(grep -m1 'cannot' "$out/no_summary")"
tail -n 1 "$out/no_summary" | grep -qE "^gamehost: play interrupted at line 4 of 4 in long_wait.txt; .*; shots and game.log in $shots, summary.json not written\$" ||
    fail "a summary that cannot be written: the result line says $(tail -n 1 "$out/no_summary")"
echo "a play leaves its own files, the log in its file and its progress on the terminal"
