#!/usr/bin/env bash
# SIGTERM, SIGINT or SIGHUP during a play ends it, whenever it comes (in a frame, in the launch, in
# the write-back after the last step, the terminal closed under it): exit 128 + the signal's number,
# the summary written with the step reached ("interrupted", the signal named), the stop said first
# on the result line, the temporary writable folder removed. The same signal again while the play
# ends (`timeout` sends it to the program, then to its group) changes nothing; a different one ends
# the program at once, saying so, and its temporary folder goes too. A terminal that closes under
# a play that outlives it (SIGHUP ignored, as under nohup) is said in the summary: the result line
# was lost. Once the result line is printed, no signal changes anything: the exit code is the
# result's, nothing comes after that line and the temporary folder still goes.
# ROWS picks the rows: "terminal" the terminal's (skipped, 77, saying why, where no pseudo-terminal
# can be opened), "signals" the others, all by default.
# Usage: play_signal.sh GAMEHOST PLAY_DATA_DIR AT_OPEN ON_A_TERMINAL WORK_DIR [ROWS]
set -um  # job control: a background job of a script would otherwise start ignoring SIGINT
host=$1 data=$2 at_open=$3 on_a_terminal=$4 out=$5 rows=${6:-all}
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
skipped=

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
# Waits until the result line is in the output ($2), or the process has ended.
await_result() {
    local n
    for ((n = 0; n < 3000; n++)); do
        grep -q "^gamehost: play " "$2" && return
        kill -0 "$1" 2>/dev/null || fail "the play ended before its result line was awaited: $(tail -n 3 "$2")"
        sleep 0.1
    done
    fail "no result line: $(tail -n 3 "$2")"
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

# name | script | how the signals come | the outcome | the step reached
# How:
#   send:WORDS   sent once the play is in its day-long wait (its first screenshot is there), word by
#                word: a signal to the program; taken:SIG waits until it has taken SIG; stopped waits
#                until it is stopped; group:SIG sends SIG to its process group; result waits until
#                the result line is printed, the program held there until the words are sent
#   open:NAME:SIGS  raised in the program when it first opens a file whose name starts with NAME
#                (at_open): the launch's first picture, the picture cache's write-back
#   terminal     on a terminal of its own, closed under it once its first screenshot's line is there
#   terminal-nohup  the same, the play started with SIGHUP ignored
# The outcome:
#   SIG NNN          the play ends by that signal, cleanly, with exit NNN
#   done NNN         the play plays to its end, with exit NNN, its terminal lost
#   at-once NNN      the program is ended at once by the other signal, with exit NNN (either of
#                    two: NNN/MMM), saying so, before the summary; "or-after" when the other signal,
#                    sent from outside once the first was taken, may meet the summary written, or
#                    come once the result line is out and change nothing (then as SIG, the step
#                    reached given)
cases=(
    "TERM|long_wait.txt|send:TERM|TERM 143|4"
    "INT|long_wait.txt|send:INT|INT 130|4"
    # A terminal closed.
    "HUP|long_wait.txt|send:HUP|HUP 129|4"
    # As `timeout` sends it: to the program, then to its process group, the second once the
    # first has been taken (a handler reset by the first let the second kill at once).
    "TERM twice|long_wait.txt|send:TERM taken:TERM group:TERM|TERM 143|4"
    # Both wait while the program is stopped, so the second meets the play ending.
    "TERM then INT|long_wait.txt|send:STOP stopped TERM INT CONT|at-once 130/143|-"
    # The second a moment after the first was taken.
    "INT then TERM|long_wait.txt|send:INT taken:INT TERM|at-once 143 or-after|4"
    # In the launch, at its first picture, before any frame.
    "TERM in the launch|long_wait.txt|open:logo_ridiv.png:TERM|TERM 143|2"
    # After the last step, while the game writes back its picture cache.
    "TERM in the write-back|tap_label.txt|open:PictureDbNoFile.tmp:TERM|TERM 143|30"
    "INT then TERM in the write-back|tap_label.txt|open:PictureDbNoFile.tmp:INT TERM|at-once 143|-"
    # Once the result line is out, another signal changes nothing.
    "INT, then TERM after the result line|long_wait.txt|send:INT result TERM|INT 130|4"
    # The terminal closes: SIGHUP, and what the play writes after is lost.
    "the terminal closes|long_wait.txt|terminal|HUP 129|4"
    "the terminal closes under a play that outlives it|first_files.txt|terminal-nohup|done 0|4"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name script how want step <<<"$entry"
    read -r outcome code after <<<"$want"
    case $how in
    terminal*) [ "$rows" != signals ] || continue ;;
    *) [ "$rows" != terminal ] || continue ;;
    esac
    dir=$out/${name// /_}
    mkdir -p "$dir/tmp"
    run=(env TMPDIR="$dir/tmp" "$host" --play "$data/$script" --shots "$dir/shots")
    first=$outcome
    case $how in
    send:*)
        held=
        if [[ " ${how#send:} " == *" result "* ]]; then
            # Held after its result line until its standard input, a pipe of this script's, ends.
            rm -f "$dir/in" && mkfifo "$dir/in"
            GAMEHOST_HOLD_AFTER_RESULT=1 "${run[@]}" <"$dir/in" >"$dir/log" 2>&1 &
            exec 4>"$dir/in"
            held=1
        else
            "${run[@]}" >"$dir/log" 2>&1 &
        fi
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
        for send in ${how#send:}; do
            case $send in
            taken:*) await_taken "$pid" "${send#taken:}" ;;
            result) await_result "$pid" "$dir/log" ;;
            stopped) await_stopped "$pid" ;;
            group:*) kill -"${send#group:}" -- -"$pid" ;;
            *)
                kill -"$send" "$pid"
                [ -z "$first" ] && [ "$send" != STOP ] && first=$send
                ;;
            esac
        done
        [ -z "$held" ] || exec 4>&-
        wait "$pid"
        rc=$?
        # Job control reports the stop too: wait again for the end.
        for ((n = 0; n < 100 && rc == 128 + $(signum STOP); n++)); do
            wait "$pid"
            rc=$?
        done
        ;;
    open:*)
        IFS=: read -r _ moment signals <<<"$how"
        # The program brings the sanitizers' runtime, which wants to come first: here at_open does.
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD=$at_open \
            AT_OPEN=$moment AT_OPEN_RAISE=$signals "${run[@]}" >"$dir/log" 2>&1
        rc=$?
        first=${signals%% *}
        ;;
    terminal*)
        options=()
        [ "$how" = terminal ] || options=(--ignoring-hup)
        "$on_a_terminal" "${options[@]}" "gamehost: line 3, 01-started.png" "${run[@]}" >"$dir/log" 2>&1
        rc=$?
        if [ "$rc" = 77 ]; then
            echo "SKIP: $name: $(tail -n 1 "$dir/log")"
            skipped+="${skipped:+, }$name"
            continue
        fi
        ;;
    esac
    summary=$dir/shots/summary.json
    left=$(ls -A "$dir/tmp")
    [ -z "$left" ] || fail "$name: left in the temporary folder: $left"
    if [ "$outcome" = at-once ] && [ -n "$after" ] && [ "$rc" = $((128 + $(signum "$first"))) ]; then
        # The other signal came once the result line was out: the play ended by the first.
        ! grep -q "ended the run at once" "$dir/log" || fail "$name: ended at once after the result line"
        outcome=$first code=$rc
    fi
    if [ "$outcome" = at-once ]; then
        # Whichever of the two the program took first, the other ended it.
        [[ /$code/ == */$rc/* ]] || fail "$name: exit $rc, want $code: $(tail -5 "$dir/log")"
        grep -qE "^gamehost: SIG(TERM|INT) after SIG(TERM|INT) ended the run at once$" "$dir/log" ||
            fail "$name: the end at once is not said: $(tail -5 "$dir/log")"
        [ -z "$after" ] || continue
        [ ! -e "$summary" ] || fail "$name: a summary was written, the program did not end at once"
        ! grep -q "gamehost: the play was stopped by" "$dir/log" || fail "$name: the play ended cleanly"
        continue
    fi
    [ "$rc" = "$code" ] || fail "$name: exit $rc, want $code: $(tail -5 "$dir/log")"
    [ -s "$summary" ] || fail "$name: no summary"
    grep -q "\"step_reached\" : $step," "$summary" || fail "$name: step reached: $(grep step_reached "$summary")"
    case $how in
    terminal*)
        # The terminal took nothing after the line it closed at: the summary says the rest was lost.
        grep -q '"output_lost" : true' "$summary" || fail "$name: the summary does not say the lines were lost"
        ;;
    *)
        grep -q '"output_lost" : false' "$summary" || fail "$name: lines lost on a terminal that took them"
        grep -qx "gamehost: the play was stopped by SIG$first" "$dir/log" || fail "$name: no line saying so"
        tail -n 1 "$dir/log" | grep -q "^gamehost: play interrupted at line $step of " ||
            fail "$name: the result line does not say it first: $(tail -n 1 "$dir/log")"
        ;;
    esac
    if [ "$outcome" = done ]; then
        grep -q '"result" : "done"' "$summary" || fail "$name: result: $(grep '"result"' "$summary")"
        ! grep -q '"interrupted_by"' "$summary" || fail "$name: a stop is named"
        continue
    fi
    grep -q '"result" : "interrupted"' "$summary" || fail "$name: result: $(grep '"result"' "$summary")"
    grep -q "\"interrupted_by\" : \"SIG$first\"" "$summary" || fail "$name: the signal is not named"
done
if [ -n "$skipped" ]; then
    echo "skipped, no pseudo-terminal: $skipped"
    exit 77
fi
echo "a signal ends the play at every moment with its summary; its repeat is absorbed, another signal ends it at once, none after the result line; a closed terminal is said"
