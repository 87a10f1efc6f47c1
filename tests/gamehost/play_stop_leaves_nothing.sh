#!/usr/bin/env bash
# A stop ends a play whatever the terminal does and whenever it comes, and leaves no temporary
# writable folder: SIGTERM while the play is blocked writing to a pipe that is full and that nobody
# reads (its lines, or its log and summary too, go there) ends it, the lines the pipe does not take
# dropped; SIGTERM at the start, while an earlier play's many shots are being cleared, ends it at
# its first frame; SIGTERM sent the moment a play starts leaves nothing either way.
# Usage: play_stop_leaves_nothing.sh GAMEHOST PLAY_DATA_DIR WORK_DIR
set -um  # job control: a background job of a script would otherwise start ignoring SIGINT
host=$1 data=$2 out=$3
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
echo "a stop ends the play whatever the terminal does and leaves nothing behind"
