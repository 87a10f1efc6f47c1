#!/usr/bin/env bash
# SIGTERM, SIGINT or SIGHUP during a play ends it at the next frame: exit 128 + the signal's number,
# the summary written with the step reached, the temporary writable folder removed. The same signal
# again while the play ends (`timeout` sends it to the program, then to its group) changes nothing;
# a different one ends the program at once.
# Usage: play_signal.sh GAMEHOST PLAY_DATA_DIR WORK_DIR
set -um  # job control: a background job of a script would otherwise start ignoring SIGINT
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }

signum() { kill -l "$1"; }
# Waits until the process has taken signal $2 (it is no longer pending), or has ended. It looks
# without a pause: the play ends soon after it takes a stop signal.
await_taken() {
    local bit=$((1 << ($(signum "$2") - 1))) n key mask
    for ((n = 0; n < 1000000; n++)); do
        mask=
        while read -r key mask; do [ "$key" = ShdPnd: ] && break; done <"/proc/$1/status" 2>/dev/null
        [ -z "$mask" ] || (((16#$mask & bit) == 0)) && return
    done
    fail "$2 never taken"
}
# Waits until every thread of the process is stopped.
await_stopped() {
    local n t all
    for ((n = 0; n < 3000; n++)); do
        all=1
        for t in /proc/"$1"/task/*; do
            [[ $(sed -n 's/^State:[[:space:]]*//p' "$t/status" 2>/dev/null) == T* ]] || all=
        done
        [ -n "$all" ] && return
        sleep 0.01
    done
    fail "the play never stopped"
}

# name | what is sent once the play is in its wait | the outcome:
#   NNN      the play ends cleanly by the first signal with exit NNN
#   at-once  the program is ended by the signal's default action, with no summary
cases=(
    "TERM|TERM|143"
    "INT|INT|130"
    # A terminal closed.
    "HUP|HUP|129"
    # As `timeout` sends it: to the program, then to its process group, the second once the
    # first has been taken (a handler reset by the first let the second kill at once).
    "TERM twice|TERM taken:TERM group:TERM|143"
    # Both wait while the program is stopped, so the second meets the play ending.
    "TERM then INT|STOP stopped TERM INT CONT|at-once"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name sends want <<<"$entry"
    dir=$out/${name// /_}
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
        fail "$name: the play never reached its wait: $(cat "$dir/log")"
    fi
    first=
    for send in $sends; do
        case $send in
        taken:*) await_taken "$pid" "${send#taken:}" ;;
        stopped) await_stopped "$pid" ;;
        group:*) kill -"${send#group:}" -- -"$pid" ;;
        *)
            kill -"$send" "$pid"
            [ -z "$first" ] && [ "$send" != STOP ] && first=$send
            ;;
        esac
    done
    wait "$pid"
    rc=$?
    # Job control reports the stop too: wait again for the end.
    for ((n = 0; n < 100 && rc == 128 + $(signum STOP); n++)); do
        wait "$pid"
        rc=$?
    done
    summary=$dir/shots/summary.json
    if [ "$want" = at-once ]; then
        # Whichever of the two the program took first, the other ended it.
        [ "$rc" = 130 ] || [ "$rc" = 143 ] || fail "$name: exit $rc, want 130 or 143: $(tail -5 "$dir/log")"
        [ ! -e "$summary" ] || fail "$name: a summary was written, the program did not end at once"
        ! grep -q "gamehost: the play was stopped by" "$dir/log" || fail "$name: the play ended cleanly"
        continue
    fi
    [ "$rc" = "$want" ] || fail "$name: exit $rc, want $want: $(tail -5 "$dir/log")"
    grep -q "gamehost: the play was stopped by SIG$first" "$dir/log" || fail "$name: no line saying so"
    [ -s "$summary" ] || fail "$name: no summary"
    grep -q '"result" : "interrupted"' "$summary" || fail "$name: result"
    grep -q "\"interrupted_by\" : \"SIG$first\"" "$summary" || fail "$name: the signal is not named"
    grep -q '"step_reached" : 4' "$summary" || fail "$name: step reached"
    left=$(ls -A "$dir/tmp")
    [ -z "$left" ] || fail "$name: left in the temporary folder: $left"
done
echo "a signal ends the play with its summary; its repeat is absorbed, another signal ends it at once"
