#!/usr/bin/env bash
# scripts/run.sh while another run holds its build folder: it says that one is running, neither
# builds nor plays until that one ends, then plays to its result.
# Usage: run_lock.sh REPO BUILD_DIR PLAY_DATA_DIR WORK_DIR
set -u
repo=$1 build=$2 data=$3 out=$4
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
# The first run, as run.sh holds it: the lock file of the build folder.
exec 9>"$build/run.lock"
flock 9 || fail "cannot take $build/run.lock"
BUILD_DIR=$build JOBS=1 "$repo/scripts/run.sh" --play "$data/tap_label.txt" --shots "$out/shots" \
    >"$out/terminal" 2>&1 9>&- &
second=$!
waiting="run.sh: another scripts/run.sh is building or playing in $build; waiting for it to end"
while kill -0 "$second" 2>/dev/null && ! grep -qxF "$waiting" "$out/terminal"; do sleep 0.05; done
grep -qxF "$waiting" "$out/terminal" || fail "the second run did not say it waits: $(cat "$out/terminal")"
[ "$(wc -l <"$out/terminal")" = 1 ] || fail "the second run went on while the first held the folder: $(cat "$out/terminal")"
[ ! -e "$out/shots" ] || fail "the second run played while the first held the folder"
kill -0 "$second" 2>/dev/null || fail "the second run ended while the first held the folder"
exec 9>&-
wait "$second" || fail "the second run: exit $? (see $out/terminal)"
grep -q '"result" : "done"' "$out/shots/summary.json" || fail "the second run did not play after the first ended"
tail -n 1 "$out/terminal" | grep -q "^gamehost: play done at line 30 of 30 in tap_label.txt;" ||
    fail "the second run does not end with the result: $(tail -n 1 "$out/terminal")"
echo "run.sh waits for the run that holds its build folder, saying so"
