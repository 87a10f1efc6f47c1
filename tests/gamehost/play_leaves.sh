#!/usr/bin/env bash
# What a play leaves: into a shots folder that holds an earlier play's files (screenshots
# NN-NAME.png, summary.json, game.log) and others, the play removes the earlier play's alone and
# writes its own; the game's log goes to game.log with its lines, the terminal shows a line per
# screenshot and the result; --screenshot FILE writes the last frame. Without --shots the summary
# and the log stay on the terminal.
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
    grep -qE "^gamehost: play done at line 30 of 30; the shop ready after [0-9.]+ s \(frame [0-9]+\); shots, summary.json and game.log in $shots\$" ||
    fail "the terminal does not end with the result: $(tail -n 1 "$out/terminal")"
# Without a shots folder: the log and the summary on the standard output, the result last.
"$host" --play "$data/tap_label.txt" >"$out/bare" 2>&1 || fail "without shots: exit $?"
grep -q '^gamehost: ran [0-9]* frames$' "$out/bare" || fail "without shots: no log on the terminal"
grep -q '"result" : "done"' "$out/bare" || fail "without shots: no summary on the terminal"
tail -n 1 "$out/bare" | grep -qE '^gamehost: play done at line 30 of 30; .*; no shots folder, the summary printed above$' ||
    fail "without shots: the terminal does not end with the result: $(tail -n 1 "$out/bare")"
# A link in the place of one of the play's screenshots: the play fails there, nothing written through it.
ln -sf "$out/elsewhere/shot.png" "$shots/02-placed.png"
"$host" --play "$data/tap_label.txt" --shots "$shots" >"$out/linked" 2>&1 && fail "a link as a screenshot: exit 0"
grep -q '^gamehost: play failed at line 30 (screenshot placed): cannot write the screenshot: a link stands there$' "$out/linked" ||
    fail "a link as a screenshot: $(grep -m1 'play failed' "$out/linked")"
[ "$(cat "$out/elsewhere/shot.png")" = outside ] || fail "a screenshot was written through a link"
# A summary that cannot be written (a folder in its place): the play says so and fails.
rm -f "$shots/02-placed.png" "$shots/summary.json" && mkdir "$shots/summary.json"
"$host" --play "$data/tap_label.txt" --shots "$shots" >"$out/no_summary" 2>&1
code=$?
[ "$code" = 1 ] || fail "a summary that cannot be written: exit $code, want 1"
grep -q "^gamehost: cannot write $shots/summary.json: Is a directory\$" "$out/no_summary" ||
    fail "a summary that cannot be written: $(grep -m1 'cannot' "$out/no_summary")"
tail -n 1 "$out/no_summary" | grep -qE "^gamehost: play done at line 30 of 30; .*; shots and game.log in $shots, summary.json not written\$" ||
    fail "a summary that cannot be written: the result line says $(tail -n 1 "$out/no_summary")"
echo "a play leaves its own files, the log in its file and its progress on the terminal"
