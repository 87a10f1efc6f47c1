#!/usr/bin/env bash
# Where no pseudo-terminal can be opened (here a mount namespace of the test's whose /dev/pts is an
# empty file system, as a system whose /dev has no pts), the terminal rows of play_signal.sh are
# skipped (77), each saying why, and nothing of them fails. Where no mount namespace can be made (no
# privilege, no user namespaces), the test is skipped (77), saying why.
# Usage: without_a_terminal.sh PLAY_SIGNAL_SH GAMEHOST PLAY_DATA_DIR AT_OPEN ON_A_TERMINAL WORK_DIR
set -u
play_signal=$1 host=$2 data=$3 at_open=$4 on_a_terminal=$5 out=$6
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }

namespace=
for flags in -m -rm; do
    if unshare "$flags" sh -c "mount -t tmpfs tmpfs /dev/pts" 2>"$out/unshare.log"; then
        namespace=$flags
        break
    fi
done
if [ -z "$namespace" ]; then
    echo "SKIP: no mount namespace can be made here: $(tail -n 1 "$out/unshare.log")"
    exit 77
fi
unshare "$namespace" sh -c '
    mount -t tmpfs tmpfs /dev/pts || exit 125
    exec "$@"
' sh "$play_signal" "$host" "$data" "$at_open" "$on_a_terminal" "$out/rows" terminal >"$out/log" 2>&1
rc=$?
[ "$rc" = 77 ] || fail "exit $rc, want 77 (skipped): $(tail -n 5 "$out/log")"
for row in "the terminal closes" "the terminal closes under a play that outlives it"; do
    grep -qx "SKIP: $row: on_a_terminal: no pseudo-terminal can be opened here: .*" "$out/log" ||
        fail "$row: not skipped saying why: $(cat "$out/log")"
done
! grep -q "^FAIL" "$out/log" || fail "a row failed: $(cat "$out/log")"
echo "without a pseudo-terminal the terminal rows are skipped, saying why"
