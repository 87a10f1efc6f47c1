#!/usr/bin/env bash
# A play asked for in a window runs its road at full speed first and opens the window on the
# road's end: with no video driver to open one with, the whole road is played (its shots and
# summary written, done) before the window is refused, exit 1.
# Usage: play_window_late.sh GAMEHOST PLAY_DATA_DIR WORK_DIR
set -u
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
SDL_VIDEODRIVER=no_such_driver "$host" --play "$data/tap_label.txt" --window \
    --shots "$out/shots" >"$out/terminal" 2>&1
rc=$?
[ "$rc" = 1 ] || fail "exit $rc, want 1 (see $out/terminal)"
grep -q '^gamehost: cannot open a window$' "$out/terminal" || fail "no word of the window: $(cat "$out/terminal")"
grep -q '"result" : "done"' "$out/shots/summary.json" || fail "the road was not played before the window"
[ -s "$out/shots/02-placed.png" ] || fail "the road's last shot is missing"
echo "a play in a window opens the window on its end"
