#!/usr/bin/env bash
# A play asked for in a window runs its road at full speed first and opens the window on the
# road's end. Where no window can be shown, the whole road is played (its shots and summary
# written) before the window is refused, naming why, exit 1, the result "window refused" said first
# in the summary and on the result line: a video driver that does not
# exist, and a display that is not there, whether SDL falls back to its off-screen driver by itself
# (no DISPLAY, no WAYLAND_DISPLAY) or a driver that shows nothing is asked for by name. Without a
# play, the window is refused at once, exit 1.
# Usage: play_window_late.sh GAMEHOST PLAY_DATA_DIR WORK_DIR
set -u
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
# A window played unseen runs for good: past this, the run is taken as one (a guard, not a measure).
guard=${GUARD_SECONDS:-300}
# name | SDL_VIDEODRIVER ("-" for none) | the reason the refusal gives
cases=(
    "no such driver|no_such_driver|no_such_driver not available"
    "no display|-|no display"
    "the off-screen driver|offscreen|no display"
    "the dummy driver|dummy|no display"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name driver why <<<"$entry"
    dir=$out/${name// /_}
    mkdir -p "$dir/tmp"
    env=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER TMPDIR="$dir/tmp")
    [ "$driver" = - ] || env+=("SDL_VIDEODRIVER=$driver")
    env+=(timeout --signal=KILL "$guard")
    "${env[@]}" "$host" --play "$data/tap_label.txt" --window --shots "$dir/shots" >"$dir/terminal" 2>&1
    rc=$?
    [ "$rc" = 1 ] || fail "$name: exit $rc, want 1 (see $dir/terminal)"
    grep -qx "gamehost: cannot open a window: $why" "$dir/terminal" ||
        fail "$name: no word of the window: $(cat "$dir/terminal")"
    grep -q '"step_reached" : 30,' "$dir/shots/summary.json" || fail "$name: the road was not played before the window"
    grep -q '"result" : "window refused"' "$dir/shots/summary.json" || fail "$name: the summary does not say the window was refused"
    [ -s "$dir/shots/02-placed.png" ] || fail "$name: the road's last shot is missing"
    tail -n 1 "$dir/terminal" | grep -q '^gamehost: play window refused at line 30 of 30 in tap_label.txt; ' ||
        fail "$name: the terminal does not end with the result: $(tail -n 1 "$dir/terminal")"
    left=$(ls -A "$dir/tmp")
    [ -z "$left" ] || fail "$name: left in the temporary folder: $left"
    # By hand on the test server, nothing is played: the window is refused before the first frame.
    "${env[@]}" "$host" --window --test-server --writable "$dir/writable" >"$dir/by_hand" 2>&1
    rc=$?
    [ "$rc" = 1 ] || fail "$name, by hand: exit $rc, want 1 (see $dir/by_hand)"
    grep -qx "gamehost: cannot open a window: $why" "$dir/by_hand" || fail "$name, by hand: $(tail -n 3 "$dir/by_hand")"
    ! grep -q '^gamehost: ran' "$dir/by_hand" || fail "$name, by hand: frames ran without a window"
done
echo "a play in a window opens the window on its end, and a window that cannot be shown is refused"
