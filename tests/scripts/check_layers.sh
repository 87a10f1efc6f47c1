#!/usr/bin/env bash
# scripts/check-layers.sh on a copy of the tree, one planted change at a time: an include that
# reaches up fails naming its file:line, one within its layer or below passes; a file in no layer,
# a table entry that names no file and a baseline line that no longer occurs fail naming them. The
# tree itself is never touched.
# Usage: check_layers.sh SOURCE_DIR WORK_DIR
set -uo pipefail
SOURCE=$1
WORK=$2
mkdir -p "$WORK"
COPY=$(mktemp -d "$WORK/tree.XXXXXX")
trap 'rm -rf "$COPY"' EXIT
failures=0

# What the check reads, as it lists it, in a repository of its own.
if ! git -C "$SOURCE" ls-files -z --cached --others --exclude-standard -- engine host src \
    scripts/check-layers.sh scripts/check-layers.baseline |
    tar -C "$SOURCE" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$COPY" -xf - ||
    ! git -C "$COPY" init -q; then
    echo "FAIL: cannot copy the tree to $COPY"
    exit 1
fi

run_check() {  # sets out and rc
    out=$("$COPY/scripts/check-layers.sh" 2>&1)
    rc=$?
}

expect() {  # what (a line of the check's output, or "pass") and the case's name
    local want=$1 name=$2
    run_check
    if [ "$want" = pass ]; then
        if [ "$rc" -ne 0 ]; then
            echo "FAIL: $name: the check exited $rc, wanted 0; said:"
            printf '%s\n' "$out"
            failures=$((failures + 1))
        fi
    elif [ "$rc" -ne 1 ] || ! grep -qxF -- "$want" <<<"$out"; then
        echo "FAIL: $name: the check exited $rc, wanted 1 with the line '$want'; said:"
        printf '%s\n' "$out"
        failures=$((failures + 1))
    fi
}

expect pass "the tree as it is"

# file|included name|the line the check prints ("pass" when it passes); the include is added as the
# file's last line, whose number stands for @.
cases=(
    'src/db/DataDB.cpp|scene/UserGame.h|  src/db/DataDB.cpp:@: src/scene/UserGame.h of src/scene (layer 8), above src/db (layer 3)'
    'engine/Node.cpp|base/util/Edition.h|  engine/Node.cpp:@: src/base/util/Edition.h of src/base/util (layer 3), above engine (layer 1)'
    'host/Window.cpp|game/manager/GameManager.h|  host/Window.cpp:@: src/game/manager/GameManager.h of src/game/manager (layer 3), above host (layer 2)'
    'src/scene/UserGameTaps.cpp|game/ui/mailbox/GiftMailboxLayer.h|pass'
    'src/game/ui/popup/CookStartPopupLayer.cpp|scene/UserGame.h|pass'
    'src/db/DataDB.cpp|adaptor/GameAdaptor.h|pass'
    'src/db/DataDB.cpp|gamecenter/GCInfo.h|pass'
    'src/db/DataDB.cpp|gamecenter/LabelSprite.h|  src/db/DataDB.cpp:@: src/gamecenter/LabelSprite.h of src/gamecenter (layer 7), above src/db (layer 3)'
    'src/base/ui/ModalLayer.cpp|game/ui/popup/BasePopupLayer.h|pass'
    'src/base/ui/ModalLayer.cpp|game/ui/popup/LevelUpPopupLayer.h|  src/base/ui/ModalLayer.cpp:@: src/game/ui/popup/LevelUpPopupLayer.h of src/game/ui (layer 8), above src/base/ui (layer 4)'
    'src/gamecenter/http/GCPacketRouter.cpp|game/ui/mailbox/GiftMailboxLayer.h|pass'
    'src/gamecenter/http/GCPacketUtil.cpp|game/ui/mailbox/GiftMailboxLayer.h|  src/gamecenter/http/GCPacketUtil.cpp:@: src/game/ui/mailbox/GiftMailboxLayer.h of src/game/ui (layer 8), above src/gamecenter (layer 7)'
)
for row in "${cases[@]}"; do
    IFS='|' read -r file name want <<<"$row"
    cp "$COPY/$file" "$COPY/.kept"
    printf '#include "%s"\n' "$name" >>"$COPY/$file"
    expect "${want//@/$(wc -l <"$COPY/$file")}" "$file including $name"
    mv "$COPY/.kept" "$COPY/$file"
done

# A folder the table does not name.
mkdir -p "$COPY/src/unnamed"
printf '#pragma once\n' >"$COPY/src/unnamed/Thing.h"
expect "check-layers: src/unnamed/Thing.h lies in no layer: add its folder to the table in scripts/check-layers.sh" \
    "a header in a folder of no layer"
rm -r "$COPY/src/unnamed"

# A file the table names alone, gone (renamed, say): the table names it no longer.
mv "$COPY/src/gamecenter/http/GCPacketRouter.cpp" "$COPY/.kept"
expect "check-layers: src/gamecenter/http/GCPacketRouter.cpp in the table of scripts/check-layers.sh names no file: mend or remove it" \
    "a file of the table removed"
mv "$COPY/.kept" "$COPY/src/gamecenter/http/GCPacketRouter.cpp"

# The first line of the baseline, its include removed: the check names the line to delete.
line=$(grep -v '^#' "$COPY/scripts/check-layers.baseline" | grep -m1 .)
file=${line%% -> *}
target=${line#* -> }
grep -vF "#include \"${target#src/}\"" "$COPY/$file" >"$COPY/.kept"
if cmp -s "$COPY/.kept" "$COPY/$file"; then
    echo "FAIL: $file has no include of ${target#src/} to remove"
    failures=$((failures + 1))
else
    mv "$COPY/.kept" "$COPY/$file"
    expect "  $line" "the include of the baseline line '$line' removed"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "check-layers: every case as wanted"
