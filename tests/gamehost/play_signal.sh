#!/usr/bin/env bash
# SIGTERM or SIGINT during a play ends it at the next frame: exit 128 + the signal's number, the
# summary written with the step reached, the temporary writable folder removed.
# Usage: play_signal.sh GAMEHOST PLAY_DATA_DIR WORK_DIR
set -um  # job control: a background job of a script would otherwise start ignoring SIGINT
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }

for entry in TERM:143 INT:130; do
    name=${entry%:*} want=${entry#*:}
    dir=$out/$name
    mkdir -p "$dir/tmp"
    TMPDIR=$dir/tmp "$host" --play "$data/long_wait.txt" --shots "$dir/shots" >"$dir/log" 2>&1 &
    pid=$!
    # The play is in its day-long wait (line 4) once its first screenshot is there.
    for ((n = 0; n < 3000; n++)); do
        [ -e "$dir/shots/01-started.png" ] || ! kill -0 "$pid" 2>/dev/null && break
        sleep 0.1
    done
    if [ ! -e "$dir/shots/01-started.png" ]; then
        kill -KILL "$pid" 2>/dev/null
        fail "SIG$name: the play never reached its wait: $(cat "$dir/log")"
    fi
    kill -"$name" "$pid"
    wait "$pid"
    rc=$?
    [ "$rc" = "$want" ] || fail "SIG$name: exit $rc, want $want: $(tail -5 "$dir/log")"
    grep -q "gamehost: the play was stopped by SIG$name" "$dir/log" || fail "SIG$name: no line saying so"
    summary=$dir/shots/summary.json
    [ -s "$summary" ] || fail "SIG$name: no summary"
    grep -q '"result" : "interrupted"' "$summary" || fail "SIG$name: result"
    grep -q "\"interrupted_by\" : \"SIG$name\"" "$summary" || fail "SIG$name: the signal is not named"
    grep -q '"step_reached" : 4' "$summary" || fail "SIG$name: step reached"
    left=$(ls -A "$dir/tmp")
    [ -z "$left" ] || fail "SIG$name: left in the temporary folder: $left"
done
echo "a signal ends the play with its summary"
