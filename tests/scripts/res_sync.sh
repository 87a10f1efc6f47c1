#!/usr/bin/env bash
# The copy of content/res into the build's resource tree (content/tools/sync_tree.cmake): the tree
# holds what the source holds. A file removed from the source goes from the tree (with the folder it
# leaves empty); a file changed is copied; one unchanged is not copied again; what another build step
# wrote into the tree stays.
# Usage: res_sync.sh SOURCE_TREE WORK_DIR
set -u
root=$1 out=$2
rm -rf "$out" && mkdir -p "$out/res/play" "$out/tree"
fail() { echo "FAIL: $*" >&2; exit 1; }
sync() {
    cmake -DSOURCE="$out/res" -DDEST="$out/tree" -DMANIFEST="$out/copied" -P "$root/content/tools/sync_tree.cmake" ||
        fail "the copy failed"
}
echo one >"$out/res/play/old.txt"
echo two >"$out/res/kept.txt"
echo made >"$out/tree/generated.db"
sync
[ "$(cat "$out/tree/play/old.txt" "$out/tree/kept.txt")" = "one
two" ] || fail "the first copy did not copy the source"
# An unchanged file is not copied again: its time in the tree stays the one set here.
touch -d '2001-01-01 00:00:00' "$out/tree/kept.txt"
rm "$out/res/play/old.txt"
echo new >"$out/res/new.txt"
sync
[ ! -e "$out/tree/play/old.txt" ] || fail "a file removed from the source is still in the tree"
[ ! -e "$out/tree/play" ] || fail "the folder the removal left empty is still in the tree"
[ "$(cat "$out/tree/new.txt")" = new ] || fail "a new file was not copied"
[ "$(cat "$out/tree/generated.db")" = made ] || fail "what another step wrote into the tree was touched"
[ "$(date -r "$out/tree/kept.txt" +%Y)" = 2001 ] || fail "an unchanged file was copied again"
echo changed >"$out/res/kept.txt"
sync
[ "$(cat "$out/tree/kept.txt")" = changed ] || fail "a changed file was not copied"
echo "the resource tree holds what the source holds"
