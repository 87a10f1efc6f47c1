#!/usr/bin/env bash
# A stop ends a play whatever the terminal does and whenever it comes, and leaves no temporary
# writable folder: SIGTERM while the play is blocked writing to a pipe that is full and that nobody
# reads (its lines, or its log and summary too, go there) ends it, the lines the pipe does not take
# dropped; SIGTERM at the start, while an earlier play's many shots are being cleared, ends it at
# its first frame; SIGTERM sent the moment a play starts leaves nothing either way.
# Usage: play_stop_leaves_nothing.sh GAMEHOST PLAY_DATA_DIR AT_OPEN WORK_DIR
set -um  # job control: a background job of a script would otherwise start ignoring SIGINT
host=$1 data=$2 at_open=$3 out=$4
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
# A run that does not end by itself is killed past this (a guard, not a measure).
guard=${GUARD_SECONDS:-300}
shopt -s nullglob

# The program timeout started for the job.
program_of() {
    local n pid
    for ((n = 0; n < 100000; n++)); do
        pid=$(ps -o pid= --ppid "$1" | tr -d ' ')
        [ -n "$pid" ] && { echo "$pid"; return; }
        kill -0 "$1" 2>/dev/null || return
    done
}
# Waits until the process is blocked in a write to its standard output or error.
await_blocked_write() {
    local n call fd rest
    for ((n = 0; n < 2000000; n++)); do
        read -r call fd rest <"/proc/$1/syscall" 2>/dev/null || return 1
        [ "$call" = 1 ] && { [ "$fd" = 0x1 ] || [ "$fd" = 0x2 ]; } && return 0
    done
    return 1
}

# name | where the terminal goes | the shots folder | when SIGTERM comes
cases=(
    "a full pipe with the shots elsewhere|full pipe|shots|blocked"
    "a full pipe with everything on it|full pipe|-|blocked"
    "the start clearing many old shots|file|many old shots|folder made"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name terminal shots when <<<"$entry"
    dir=$out/${name// /_}
    mkdir -p "$dir/tmp"
    args=(--play "$data/long_wait.txt")
    [ "$shots" = - ] || args+=(--shots "$dir/shots")
    if [ "$shots" = "many old shots" ]; then
        mkdir -p "$dir/shots"
        (cd "$dir/shots" && seq -f '%05g-old.png' 1 30000 | xargs touch)
    fi
    if [ "$terminal" = "full pipe" ]; then
        # Held open for reading and never read; filled to the brim before the play starts.
        mkfifo "$dir/pipe"
        exec 3<>"$dir/pipe"
        dd if=/dev/zero of="$dir/pipe" bs=4096 count=100000 oflag=nonblock 2>/dev/null
        TMPDIR=$dir/tmp timeout --signal=KILL "$guard" "$host" "${args[@]}" >"$dir/pipe" 2>&1 &
    else
        TMPDIR=$dir/tmp timeout --signal=KILL "$guard" "$host" "${args[@]}" >"$dir/terminal" 2>&1 &
    fi
    run=$!
    pid=$(program_of "$run")
    [ -n "$pid" ] || fail "$name: the play did not start"
    if [ "$when" = blocked ]; then
        await_blocked_write "$pid" || fail "$name: the play never blocked on the full pipe"
    else
        for ((n = 0; n < 2000000; n++)); do
            made=("$dir"/tmp/gamehost-play-*)
            [ ${#made[@]} -gt 0 ] || ! kill -0 "$pid" 2>/dev/null && break
        done
        [ ${#made[@]} -gt 0 ] || fail "$name: no temporary folder was made"
    fi
    kill -TERM "$pid"
    wait "$run"
    rc=$?
    exec 3<&-
    [ "$rc" = 143 ] || fail "$name: exit $rc, want 143 (the stop's)"
    if [ "$shots" != - ]; then
        grep -q '"result" : "interrupted"' "$dir/shots/summary.json" 2>/dev/null || fail "$name: no summary saying so"
    fi
    if [ "$terminal" = file ]; then
        tail -n 1 "$dir/terminal" | grep -q '^gamehost: play interrupted at line ' ||
            fail "$name: the terminal does not end with the result: $(tail -n 1 "$dir/terminal")"
    fi
    left=$(ls -A "$dir/tmp")
    [ -z "$left" ] || fail "$name: left in the temporary folder: $left"
done
# Sent the moment the play starts, before or after the program catches it.
for try in 1 2 3; do
    dir=$out/at_once_$try
    mkdir -p "$dir/tmp"
    TMPDIR=$dir/tmp timeout --signal=KILL "$guard" "$host" --play "$data/long_wait.txt" >"$dir/terminal" 2>&1 &
    run=$!
    kill -TERM -- -"$run"
    wait "$run"
    left=$(ls -A "$dir/tmp")
    [ -z "$left" ] || fail "a stop at once (try $try): left in the temporary folder: $left"
done

# Endings that are no stop, each said first on the result line and in the summary's result, and
# leaving nothing in the temporary folder.
#   a reader that went away: the play plays on, its files written, the lines it could not put out
#     said in the summary (no SIGPIPE ends it);
#   a file size limit: a write past it fails as a write (no SIGXFSZ ends the play), its temporary
#     file removed, the failure on the result line and in the summary, exit 1;
#   a full disk over an earlier play's folder (every write of the game past a few bytes fails):
#     the same, the earlier play's settings as they were;
#   the summary or the last frame (--screenshot) that cannot be written (a folder made at its name
#     while the play plays, by at_open at its first screenshot): writes failed too, exit 1;
#   a refused play: exit 2, nothing written in its shots folder, one it would have made not made.
# name | the play's exit | the result, as the summary and the result line say it first
endings=(
    "a reader that went away|0|done"
    "a file size limit|1|writes failed"
    "a full disk over an earlier play's folder|1|writes failed"
    "a summary that cannot be written|1|writes failed"
    "a last frame that cannot be written|1|writes failed"
    "a refused play|2|-"
)
# The limit of `ulimit -f` (KiB): past the game's first databases, short of a small play's shots and
# summary.
limit_kib=10
small=(--frame-size 64x36)
for entry in "${endings[@]}"; do
    IFS='|' read -r name want result <<<"$entry"
    dir=$out/${name// /_}
    dir=${dir//\'/}
    mkdir -p "$dir/tmp"
    run=(env TMPDIR="$dir/tmp" "$host" --play "$data/first_files.txt" "${small[@]}" --shots "$dir/shots")
    # A folder at a name the play writes at its end, made once the play has looked at its files.
    made=(env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD="$at_open"
        AT_OPEN=01-started.png)
    case $name in
    "a reader that went away")
        # The only reader of the pipe is gone before the play starts.
        mkfifo "$dir/pipe"
        exec 5<>"$dir/pipe" 6>"$dir/pipe"
        exec 5<&-
        "${run[@]}" --writable "$dir/writable" >&6 2>&6
        rc=$?
        exec 6>&-
        ;;
    "a file size limit")
        (ulimit -f "$limit_kib" && exec "${run[@]}" >"$dir/terminal" 2>&1)
        rc=$?
        ;;
    "a full disk over an earlier play's folder")
        "${run[@]}" --writable "$dir/writable" >"$dir/earlier_terminal" 2>&1 ||
            fail "$name: the earlier play: exit $? (see $dir/earlier_terminal)"
        # The earlier play's settings grown past the limit, so writing them again fails.
        settings=$dir/writable/UserDefault.json
        padding=$(printf '%*s' $((4 * limit_kib * 1024)) '' | tr ' ' x)
        sed -i "1s/^{/{ \"padding\" : \"$padding\",/" "$settings"
        cp -a "$settings" "$dir/earlier_settings"
        (ulimit -f "$limit_kib" && exec "${run[@]}" --writable "$dir/writable" >"$dir/terminal" 2>&1)
        rc=$?
        ;;
    "a summary that cannot be written")
        "${made[@]}" AT_OPEN_MKDIR="$dir/shots/summary.json" "${run[@]}" >"$dir/terminal" 2>&1
        rc=$?
        ;;
    "a last frame that cannot be written")
        "${made[@]}" AT_OPEN_MKDIR="$dir/last.png" "${run[@]}" --screenshot "$dir/last.png" >"$dir/terminal" 2>&1
        rc=$?
        ;;
    "a refused play")
        # An earlier play's shots, then a host script that is not there: refused once the shots
        # folder is checked; a shots folder that is not there is not made.
        mkdir -p "$dir/shots"
        echo earlier >"$dir/shots/01-started.png"
        echo earlier >"$dir/shots/game.log"
        "${run[@]}" --host-script "$dir/none.json" >"$dir/terminal" 2>&1
        rc=$?
        [ "$(cat "$dir/shots/01-started.png" "$dir/shots/game.log")" = "earlier
earlier" ] && [ "$(ls -A "$dir/shots" | wc -l)" = 2 ] || fail "$name: the shots folder was written: $(ls -A "$dir/shots")"
        env TMPDIR="$dir/tmp" "$host" --play "$data/first_files.txt" --shots "$dir/new/shots" \
            --host-script "$dir/none.json" >"$dir/terminal_new" 2>&1
        [ $? = 2 ] || fail "$name: a new shots folder: exit $?"
        [ ! -e "$dir/new" ] || fail "$name: a refused play made its shots folder"
        ;;
    esac
    [ "$rc" = "$want" ] || fail "$name: exit $rc, want $want"
    left=$(ls -A "$dir/tmp")
    [ -z "$left" ] || fail "$name: left in the temporary folder: $left"
    [ "$want" = 2 ] && continue
    summary=$dir/shots/summary.json
    if [ -e "$dir/terminal" ]; then
        tail -n 1 "$dir/terminal" | grep -q "^gamehost: play $result at line 4 of 4 in first_files.txt; " ||
            fail "$name: the result line does not say it first: $(tail -n 1 "$dir/terminal")"
    fi
    case $name in
    "a reader that went away")
        grep -q '"result" : "done"' "$summary" || fail "$name: the play did not play to its end"
        grep -q '"output_lost" : true' "$summary" || fail "$name: the summary does not say the lines were lost"
        [ -s "$dir/writable/UserDefault.json" ] || fail "$name: the game's files were not written"
        ;;
    "a summary that cannot be written")
        [ -d "$summary" ] || fail "$name: the summary was written over the folder"
        grep -qx "gamehost: cannot write $summary: Is a directory" "$dir/terminal" || fail "$name: the summary's failure is not said"
        tail -n 1 "$dir/terminal" | grep -q "; shots and game.log in $dir/shots, summary.json not written\$" ||
            fail "$name: the result line does not say where the summary is not: $(tail -n 1 "$dir/terminal")"
        ;;
    "a last frame that cannot be written")
        grep -q "\"result\" : \"$result\"" "$summary" || fail "$name: the summary says $(grep '"result"' "$summary")"
        grep -qF "\"screenshot_not_written\" : \"$dir/last.png\"" "$summary" || fail "$name: the summary does not name the last frame"
        grep -qx "gamehost: cannot write $dir/last.png: Is a directory" "$dir/terminal" || fail "$name: the last frame's failure is not said"
        tail -n 1 "$dir/terminal" | grep -qF "; the last frame not written to $dir/last.png; " ||
            fail "$name: the result line does not name the last frame: $(tail -n 1 "$dir/terminal")"
        ;;
    *)
        grep -q "\"result\" : \"$result\"" "$summary" || fail "$name: the summary says $(grep '"result"' "$summary")"
        tr -d ' \n' <"$summary" | grep -qE '"failed_writes":\{"count":[1-9][0-9]*,"first":\["[^"]+:' ||
            fail "$name: the summary does not name the failed writes"
        tail -n 1 "$dir/terminal" | grep -qE '^gamehost: play writes failed at line 4 of 4 in first_files.txt; [0-9]+ writes? of the game failed, the first .+; the shop never ready; ' ||
            fail "$name: the result line does not say the failed writes: $(tail -n 1 "$dir/terminal")"
        if [ -d "$dir/writable" ]; then
            temporaries=$(find "$dir/writable" -name '*.tmp*')
            [ -z "$temporaries" ] || fail "$name: temporary files left: $temporaries"
        fi
        if [ -e "$dir/earlier_settings" ]; then
            grep -q "\"$dir/writable/UserDefault.json: File too large\"" "$summary" ||
                fail "$name: the settings were not written again, or the summary does not say it failed"
            cmp -s "$dir/earlier_settings" "$dir/writable/UserDefault.json" || fail "$name: the earlier settings were changed"
        fi
        ;;
    esac
done
echo "a stop ends the play whatever the terminal does and leaves nothing behind; a reader gone, a size limit, a full disk, a summary or a last frame unwritten and a refusal are said first and leave nothing"
