#!/usr/bin/env bash
# gamehost refuses bad arguments and malformed host scripts with exit 2 and a message, before
# the game starts. Usage: refuses_bad_arguments.sh GAMEHOST WORK_DIR
set -uo pipefail
GAMEHOST=$1
WORK=$2
mkdir -p "$WORK"
failures=0

expect_refused() {  # expected-text args...
    local want=$1
    shift
    local err
    err=$("$GAMEHOST" --writable "$WORK/writable" "$@" 2>&1 >/dev/null)
    local rc=$?
    if [ "$rc" -ne 2 ] || ! grep -qF -- "$want" <<<"$err"; then
        echo "FAIL: gamehost $* exited $rc, wanted 2 with '$want'; said: $err"
        failures=$((failures + 1))
    fi
}

for size in nanxnan infxinf 1e30x1 1x1e30 0x10 -5x10 40000x40000 1920 1920x1080junk; do
    expect_refused "bad --frame-size" --frame-size "$size"
done
for n in abc -1 12x 99999999999999999999999; do
    expect_refused "bad --frames" --frames "$n"
done
for n in 0 5 -1 2x abc 99999999999999999999999; do
    expect_refused "bad --edition" --edition "$n"
done
expect_refused "bad --background" --background x
expect_refused "bad --foreground" --foreground 1.5

scripts=(
    '{"answerFrames":"x"}|"answerFrames"'
    '{"methods":{"a.b":1}}|"methods.a.b"'
    '{"push":[1]}|"push[0]"'
    '{"push":[{"frame":1e20}]}|"push[0].frame"'
    '{"guest":{"id":[]}}|"guest.id"'
    '{"purchase":{}}|"purchase"'
    '{"missing":[{}]}|"missing[0]"'
    '{"device":{"getNetworkState":1e20}}|"device.getNetworkState"'
)
k=0
for entry in "${scripts[@]}"; do
    k=$((k + 1))
    printf '%s' "${entry%|*}" >"$WORK/script$k.json"
    expect_refused "${entry##*|}" --frames 1 --host-script "$WORK/script$k.json"
done
# A host script that is no regular file (a device never ends, a pipe nobody writes to would block)
# is not read; one past the size bound is refused.
expect_refused "host script: cannot read /dev/zero: not a regular file" --frames 1 --host-script /dev/zero
rm -f "$WORK/pipe.json" && mkfifo "$WORK/pipe.json"
expect_refused "host script: cannot read $WORK/pipe.json: not a regular file" --frames 1 --host-script "$WORK/pipe.json"
head -c $((4 * 1024 * 1024 + 1)) /dev/zero | tr '\0' ' ' >"$WORK/huge_host.json"
expect_refused "host script: cannot read $WORK/huge_host.json: larger than" --frames 1 --host-script "$WORK/huge_host.json"
expect_refused "cannot read the play script $WORK/no_such_script.txt: No such file or directory" \
    --play "$WORK/no_such_script.txt"
expect_refused "cannot read the play script $WORK: Is a directory" --play "$WORK"
# A play script that is no regular file (a device never ends) or past the size bound.
expect_refused "cannot read the play script /dev/zero: not a regular file" --play /dev/zero
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' '#' >"$WORK/huge_script.txt"
expect_refused "cannot read the play script $WORK/huge_script.txt: larger than 1048576 bytes" \
    --play "$WORK/huge_script.txt"
expect_refused "--shots goes with --play" --shots "$WORK/shots"
# Every option that takes a value says so when the value is missing, naming the option.
for entry in "--frames|a number of frames" "--frame-size|a size WxH" "--background|a frame number" \
    "--foreground|a frame number" "--edition|1, 2, 3 or 4" "--tap|X,Y@FRAME" "--key|CODE@FRAME" \
    "--screenshot|a file" "--host-script|a file" "--writable|a folder" "--shots|a folder"; do
    flag=${entry%%|*}
    expect_refused "gamehost: $flag wants ${entry#*|}" "$flag"
    expect_refused "gamehost: $flag wants ${entry#*|}" "$flag" --frames 1
done
printf 'x' >"$WORK/shots_file"
printf 'wait 1\n' >"$WORK/one_wait.txt"
expect_refused "gamehost: cannot make $WORK/shots_file: it is a file" --play "$WORK/one_wait.txt" \
    --shots "$WORK/shots_file"
expect_refused "--shots wants a folder" --play "$WORK/no_such_script.txt" --shots
expect_refused "--shots wants a folder" --play "$WORK/no_such_script.txt" --shots --edition 1

# A last frame that could not be written is refused before the first frame: a folder at its name,
# a folder that is not there.
mkdir -p "$WORK/shot_folder.png"
expect_refused "gamehost: cannot write $WORK/shot_folder.png: Is a directory" --frames 1 --screenshot "$WORK/shot_folder.png"
expect_refused "gamehost: cannot write $WORK/no_such_folder/last.png: No such file or directory" --frames 1 \
    --screenshot "$WORK/no_such_folder/last.png"
[ ! -e "$WORK/no_such_folder" ] || {
    echo "FAIL: the folder of a refused --screenshot was made"
    failures=$((failures + 1))
}

# A writable folder that is a plain file, lies below one, is a device, or cannot take a file (even
# for root); the folder the user may not write is tried only by a user without root's rights.
printf 'x' >"$WORK/plain_file"
unwritable=("$WORK/plain_file" "$WORK/plain_file/below" /dev/null /proc)
if [ "$(id -u)" -ne 0 ]; then
    mkdir -p "$WORK/read_only" && chmod a-w "$WORK/read_only"
    unwritable+=("$WORK/read_only")
fi
for folder in "${unwritable[@]}"; do
    expect_refused "bad --writable $folder (not a folder that can be written" --frames 1 --writable "$folder"
done
[ -f "$WORK/plain_file" ] && [ "$(cat "$WORK/plain_file")" = x ] || {
    echo "FAIL: the plain file given as the writable folder was changed"
    failures=$((failures + 1))
}

[ "$failures" -eq 0 ] && echo "all refused"
exit "$failures"
