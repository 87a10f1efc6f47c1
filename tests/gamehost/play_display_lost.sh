#!/usr/bin/env bash
# A play in a window on an X display (an Xvfb of its own) whose display goes away once the window is
# open: the run ends as when the window closes, saying so. The server ended alone: "the window's
# display was lost", exit 1, the result "display lost" (the play ran its last step before the
# window); ended with the program by a terminal's Ctrl-C (SIGINT to both, as xvfb-run's group gets
# it): the stop's end, as every stop ends a play, exit 130, "interrupted" by SIGINT, said first on
# the result line. Either way the summary is written, the result line ends the terminal, Xlib's own
# words never come, and the temporary writable folder is removed.
# Usage: play_display_lost.sh GAMEHOST PLAY_DATA_DIR WORK_DIR
set -um  # job control: a background job of a script would otherwise start ignoring SIGINT
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v Xvfb >/dev/null || fail "no Xvfb (scripts/setup.sh installs it)"
# A run that does not end by itself is killed past this (a guard, not a measure).
guard=${GUARD_SECONDS:-300}

# name | what ends the display once the window is open | exit | the display's line | the result
cases=(
    "the server ends|TERM server|1|yes|display lost"
    "Ctrl-C|INT both|130|no|interrupted"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name how want said result <<<"$entry"
    dir=$out/${name// /_}
    mkdir -p "$dir/tmp"
    # The server picks a free display and writes its number once it takes clients.
    Xvfb -displayfd 5 -screen 0 1280x720x24 -nolisten tcp 5>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    server=$!
    for ((n = 0; n < 3000; n++)); do
        [ -s "$dir/display" ] || ! kill -0 "$server" 2>/dev/null && break
        sleep 0.01
    done
    display=$(head -n 1 "$dir/display")
    [ -n "$display" ] || fail "$name: Xvfb did not start: $(cat "$dir/xvfb.log")"
    DISPLAY=:$display TMPDIR=$dir/tmp timeout --signal=KILL "$guard" \
        "$host" --play "$data/tap_label.txt" --window --shots "$dir/shots" >"$dir/terminal" 2>&1 &
    run=$!
    # The window is open once the game's log says so (the road played before it).
    for ((n = 0; n < 30000; n++)); do
        grep -q '^Window: open, ' "$dir/shots/game.log" 2>/dev/null || ! kill -0 "$run" 2>/dev/null && break
        sleep 0.01
    done
    if ! grep -q '^Window: open, ' "$dir/shots/game.log" 2>/dev/null; then
        kill -KILL "$server" "$run" 2>/dev/null
        fail "$name: the window never opened: $(tail -n 5 "$dir/terminal")"
    fi
    read -r signal whom <<<"$how"
    if [ "$whom" = both ]; then
        # timeout runs the program in a group of its own; the terminal reaches that one too.
        kill -"$signal" -- "$server" -"$(ps -o pgid= "$run" | tr -d ' ')"
    else
        kill -"$signal" "$server"
    fi
    wait "$run"
    rc=$?
    wait "$server" 2>/dev/null
    [ "$rc" = "$want" ] || fail "$name: exit $rc, want $want (see $dir/terminal)"
    if [ "$said" = yes ]; then
        grep -qx "gamehost: the window's display was lost" "$dir/terminal" || fail "$name: the loss is not said"
    else
        ! grep -q "display was lost" "$dir/terminal" || fail "$name: a stop taken for a lost display"
    fi
    ! grep -q 'X connection\|XIO:\|X Error' "$dir/terminal" || fail "$name: Xlib ended the program: $(grep -m1 'X' "$dir/terminal")"
    grep -q "\"result\" : \"$result\"" "$dir/shots/summary.json" 2>/dev/null || fail "$name: no summary of the play"
    if [ "$result" = interrupted ]; then
        grep -q '"interrupted_by" : "SIGINT"' "$dir/shots/summary.json" || fail "$name: the stop is not named"
        grep -qx "gamehost: the play was stopped by SIGINT" "$dir/terminal" || fail "$name: the stop is not said"
    fi
    tail -n 1 "$dir/terminal" | grep -q "^gamehost: play $result at line 30 of 30 in tap_label.txt; " ||
        fail "$name: the terminal does not end with the result: $(tail -n 1 "$dir/terminal")"
    left=$(ls -A "$dir/tmp")
    [ -z "$left" ] || fail "$name: left in the temporary folder: $left"
done
echo "a display lost under the window ends the run as the window's closing does"
