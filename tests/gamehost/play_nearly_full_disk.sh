#!/usr/bin/env bash
# A first launch on a nearly full disk: the temporary writable folder on a small file system of its
# own (a tmpfs in a mount namespace of the test's), with room for the login's first files and the
# data file's package, not for what the package unpacks to. The downloader refuses the package for
# the free space before it writes a byte; that is a write the game could not make: exit 1, the
# summary's result "writes failed" with the refusal among its failed writes, the result line saying
# it first and naming the disk, and the temporary folder removed. Where no file system can be
# mounted (no privilege, no user namespaces), the test is skipped (77), saying why.
# Usage: play_nearly_full_disk.sh GAMEHOST PLAY_DATA_DIR WORK_DIR
set -u
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out/tmp"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Past the login's files and the packages before the data file's (about 130 KiB with their
# folders), short of the data file's 652 KiB.
size=256k

namespace=
for flags in -m -rm; do
    if unshare "$flags" sh -c "mount -t tmpfs -o size=$size tmpfs '$out/tmp'" 2>"$out/unshare.log"; then
        namespace=$flags
        break
    fi
done
if [ -z "$namespace" ]; then
    echo "SKIP: no small file system can be mounted here: $(tail -n 1 "$out/unshare.log")"
    exit 77
fi
# In the namespace: the file system mounted, the play on it, then what it left there.
unshare "$namespace" sh -c '
    out=$1; shift
    mount -t tmpfs -o size='"$size"' tmpfs "$out/tmp" || exit 125
    TMPDIR=$out/tmp "$@" >"$out/terminal" 2>&1
    echo $? >"$out/exit"
    ls -A "$out/tmp" >"$out/left"
' sh "$out" "$host" --play "$data/to_the_download.txt" --shots "$out/shots"
[ -s "$out/exit" ] || fail "the play did not run in the namespace"
rc=$(cat "$out/exit")
[ "$rc" = 1 ] || fail "exit $rc, want 1: $(tail -n 3 "$out/terminal")"
[ ! -s "$out/left" ] || fail "left in the temporary folder: $(cat "$out/left")"
summary=$out/shots/summary.json
grep -q '"result" : "writes failed"' "$summary" || fail "the summary says $(grep '"result"' "$summary")"
grep -qE '"[^"]*/files/gm/code_fix/data_db/: [^"]* unpacks to [0-9]+ bytes, more than the [0-9]+ bytes free on its disk"' "$summary" ||
    fail "the summary's failed writes do not name the refusal: $(grep -A3 failed_writes "$summary")"
tail -n 1 "$out/terminal" |
    grep -qE '^gamehost: play writes failed at line [0-9]+ of [0-9]+ in to_the_download.txt; 1 write of the game failed, the first .*/data_db/: .* bytes free on its disk; ' ||
    fail "the result line does not say it first: $(tail -n 1 "$out/terminal")"
echo "a first launch on a nearly full disk says the package it could not unpack as a write that failed"
