#!/usr/bin/env bash
# A known player's writable folder whose settings or account file cannot be read (no read
# permission), or whose settings, account or downloaded dictionary file runs on in a hole to 3 GiB.
# The unreadable file is not damaged: the play says so in its log and leaves it as it was, and once
# it is readable again the known player's road plays to the shop. A file past its bound is moved
# aside unread: the play ends with its summary, its peak memory near a play on the untouched folder.
# Usage: play_known_unreadable.sh GAMEHOST RES_DIR WORK_DIR
set -u
host=$1 res=$2 out=$3
. "$(dirname "$0")/signed_up.sh"
# The known player's road on a folder of its own: exit 0, the road's end reached.
known_road() {
    "$host" --play --writable "$1" --shots "$1.shots" >"$1.terminal" 2>&1 || fail "the known road on $1: exit $? (see $1.terminal)"
    tail -n 1 "$1.terminal" | grep -q '^gamehost: play done at line \([0-9]*\) of \1 in login_known.txt; the shop ready' ||
        fail "the known road on $1 did not reach the shop: $(tail -n 1 "$1.terminal")"
}
peak_of() { sed -n 's/^ *"peak_resident_kb" : \([0-9]*\).*/\1/p' "$1/summary.json"; }
cp -a "$out/signed_up" "$out/reference"
known_road "$out/reference"
reference_peak=$(peak_of "$out/reference.shots")
[ -n "$reference_peak" ] || fail "the reference play's summary names no peak memory"

# As root the file modes bind only without the override of them: the play runs without it.
limited=()
[ "$(id -u)" = 0 ] && limited=(setpriv --bounding-set -dac_override,-dac_read_search --)
for name in UserDefault.json testserver/accounts.json; do
    dir=$out/unreadable_$(basename "$name")
    cp -a "$out/signed_up" "$dir"
    chmod 000 "$dir/$name"
    ! ${limited[@]+"${limited[@]}"} head -c 1 "$dir/$name" >/dev/null 2>&1 || fail "$name is readable to the play"
    ${limited[@]+"${limited[@]}"} "$host" --play --writable "$dir" --shots "$dir.shots" >"$dir.terminal" 2>&1
    code=$?
    [ "$code" = 0 ] || [ "$code" = 1 ] || fail "unreadable $name: exit $code (see $dir.terminal)"
    [ -f "$dir.shots/summary.json" ] || fail "unreadable $name: no summary"
    grep -q "$dir/$name cannot be read (Permission denied)" "$dir.shots/game.log" ||
        fail "unreadable $name: the log does not say it cannot be read"
    [ "$(stat -c %a "$dir/$name")" = 0 ] || fail "unreadable $name: its mode changed"
    cmp -s "$dir/$name" "$out/signed_up/$name" || fail "unreadable $name: it was written over"
    [ ! -e "$dir/$name.corrupt" ] || fail "unreadable $name: moved aside as damaged"
    chmod 644 "$dir/$name"
    known_road "$dir"
done

for name in UserDefault.json testserver/accounts.json files/gm/code_fix/text/text.plist; do
    dir=$out/past_$(basename "$name")
    cp -a "$out/signed_up" "$dir"
    [ -f "$dir/$name" ] || fail "the first launch left no $name"
    truncate -s 3G "$dir/$name"
    "$host" --play --writable "$dir" --shots "$dir.shots" >"$dir.terminal" 2>&1
    code=$?
    [ "$code" = 0 ] || [ "$code" = 1 ] || fail "$name past its bound: exit $code (see $dir.terminal)"
    [ -f "$dir.shots/summary.json" ] || fail "$name past its bound: no summary"
    grep -q "$dir/$name is damaged (larger than [0-9]* bytes), the file moved to $dir/$name.corrupt" "$dir.shots/game.log" ||
        fail "$name past its bound: the log does not say it was moved aside"
    [ "$(stat -c %s "$dir/$name.corrupt")" = $((3 << 30)) ] || fail "$name past its bound: not moved aside whole"
    peak=$(peak_of "$dir.shots")
    [ -n "$peak" ] && [ "$peak" -lt $((reference_peak + 256 * 1024)) ] ||
        fail "$name past its bound: peak memory ${peak:-unknown} kB against ${reference_peak} kB on the untouched folder"
done
echo "an unreadable file of a known player's folder is left as it was, one past its bound moved aside unread"
