#!/usr/bin/env bash
# scripts/run.sh as a person starts it from a folder of their own: the script, shots, writable
# folder and host answers named relative to that folder are read from there; after the build the
# terminal holds the play's lines alone, a line per screenshot and the result last; --shots
# without a folder says that it wants one (exit 2); --help answers at once, building nothing, with
# gamehost's options as the program lists them.
# Usage: run_script.sh REPO BUILD_DIR PLAY_DATA_DIR WORK_DIR
set -u
repo=$1 build=$2 data=$3 out=$4
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$out" || fail "no work folder"
cp "$data/tap_label.txt" my.txt
cp "$repo/content/res/play/host.json" answers.json
BUILD_DIR=$build JOBS=1 "$repo/scripts/run.sh" --play my.txt --shots shots --writable writable \
    --host-script answers.json >terminal 2>&1 || fail "exit $? (see $out/terminal)"
[ -s shots/01-selection.png ] && [ -s shots/02-placed.png ] || fail "no shots in $out/shots"
grep -q '"result" : "done"' shots/summary.json || fail "no summary in $out/shots"
[ -s writable/UserDefault.json ] || fail "the writable folder is not $out/writable"
play=$(sed -n '/^gamehost: /,$p' terminal)
want="gamehost: line 27, 01-selection.png
gamehost: line 30, 02-placed.png"
[ "$(head -n 2 <<<"$play")" = "$want" ] && [ "$(wc -l <<<"$play")" = 3 ] ||
    fail "the terminal after the build is not the play's lines: $play"
tail -n 1 terminal |
    grep -qE "^gamehost: play done at line 30 of 30 in my.txt; the shop ready after [0-9.]+ s \(frame [0-9]+\); shots, summary.json and game.log in $out/shots\$" ||
    fail "the terminal does not end with the result: $(tail -n 1 terminal)"
BUILD_DIR=$build JOBS=1 "$repo/scripts/run.sh" --shots >missing 2>&1
rc=$?
[ "$rc" = 2 ] || fail "--shots without a folder: exit $rc, want 2"
grep -qx 'gamehost: --shots wants a folder' missing || fail "--shots without a folder: $(tail -n 1 missing)"
# --help on a build folder never built: nothing built, nothing made, gamehost's options listed.
BUILD_DIR=$out/never_built "$repo/scripts/run.sh" --edition 2 --help >help 2>&1
rc=$?
[ "$rc" = 0 ] || fail "--help: exit $rc: $(tail -n 3 help)"
[ ! -e "$out/never_built" ] || fail "--help made the build folder: $(ls -A "$out/never_built")"
head -n 1 help | grep -q '^usage: scripts/run.sh ' || fail "--help does not say run.sh's usage: $(head -n 1 help)"
"$build/gamehost/gamehost" --help >gamehost_help || fail "gamehost --help: exit $?"
[ "$(sed -n '/^usage: gamehost /,$p' help)" = "$(cat gamehost_help)" ] ||
    fail "--help does not list gamehost's options as gamehost does: $(diff <(sed -n '/^usage: gamehost /,$p' help) gamehost_help)"
echo "run.sh reads the paths from where it is started and ends with the result; --help answers at once"
