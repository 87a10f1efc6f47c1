#!/usr/bin/env bash
# Checks that no C++ file of engine/, host/ or src/ includes a header of a layer above its own.
# The table below lists the layers lowest first: a line starts a layer, an indented line goes on
# with the one above, a line starting with "#" is a comment. An entry is a folder (with all under
# it), a file, or a pattern with "*" in its last part; a file takes the layer of its own entry or
# pattern, else that of its nearest folder. An include that reaches up and is not in the baseline
# fails with its file:line; a baseline line that no longer occurs fails too, so the baseline only
# shrinks. A file in no layer and an entry that names no file fail as well. Exits 1 on any of
# these, 0 when clean.
set -euo pipefail
cd "$(dirname "$0")/.."
BASELINE=scripts/check-layers.baseline
LAYERS='
engine
host
# The core: utilities, texts and prices, the data, the player, the managers and the mission model,
# the platform services, GCInfo with the records it holds, and the adaptors as callers see them.
src/base/util src/factory src/common src/db src/game/user src/game/manager src/game/mission
    src/platform src/gamecenter/GCInfo.* src/gamecenter/GCInfoData.* src/gamecenter/BaseJsonData.*
    src/gamecenter/JsonRecord.* src/adaptor/*.h
# The UI kit and the frame every popup stands on.
src/base/ui src/game/ui/popup/PopupLayer.h src/game/ui/popup/BasePopupLayer.h
    src/game/ui/popup/PopupKit.h
# The play area: areas, objects, characters and the balloons over them.
src/game/area src/game/object src/game/character src/game/ui/balloon
# The game-server protocol.
src/network
# The framework, with its franchise.
src/gamecenter src/franchise
# The scenes and the windows they open, the mini-games, the app, and the code that hands calls from
# below up to them: the sources of the adaptors and the reply router of the framework.
src/scene src/game/ui src/miniGame src/app src/adaptor src/gamecenter/http/GCPacketRouter.cpp
# The test server.
src/test
'

files=$(git ls-files --cached --others --exclude-standard -- engine host src)
# Every quoted include: "file:line:text".
includes=$(printf '%s\n' "$files" | grep -E '\.(h|hpp|cpp|cc|inl|def)$' | tr '\n' '\0' |
    xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null || true)

{
    printf '%s\n' "$LAYERS" | sed -e '/^[[:space:]]*$/d' -e '/^#/d' -e 's/^/L /'
    printf '%s\n' "$files" | sed 's/^/F /'
    sed -e '/^#/d' -e '/^$/d' -e 's/^/B /' "$BASELINE"
    printf '%s\n' "$includes" | sed '/^$/d' | sed 's/^/I /'
} | awk -v baseline="$BASELINE" '
function layerOf(path,    p, cut, i) {
    if (path in layer) return path
    for (i = 1; i <= patterns; ++i) if (path ~ patternRe[i]) return pattern[i]
    p = path
    while (p != "") {
        if (p in layer) return p
        cut = match(p, /\/[^\/]*$/)
        p = cut ? substr(p, 1, cut - 1) : ""
    }
    return ""
}
# The repository path an include names: beside the including file, then under src/, then from the
# root, as the build searches; "" for one outside the tree (system and generated headers).
function resolve(from, name,    dir, cut) {
    cut = match(from, /\/[^\/]*$/)
    dir = cut ? substr(from, 1, cut) : ""
    if ((dir name) in exists) return dir name
    if (("src/" name) in exists) return "src/" name
    if (name in exists) return name
    return ""
}
$1 == "L" {
    if (substr($0, 3, 1) !~ /[[:space:]]/) ++rank
    for (i = 2; i <= NF; ++i) {
        layer[$i] = rank
        entries[++entryCount] = $i
        if (index($i, "*")) {
            re = $i
            gsub(/[.+?()|^$]/, "\\\\&", re)
            gsub(/\*/, "[^/]*", re)
            pattern[++patterns] = $i
            patternRe[patterns] = "^" re "$"
        }
    }
    next
}
$1 == "F" { exists[substr($0, 3)] = 1; next }
$1 == "B" { sub(/^B /, ""); known[$0] = 1; next }
$1 == "I" {
    line = substr($0, 3)
    split(line, part, ":")
    file = part[1]; at = part[2]
    name = line; sub(/^[^"]*"/, "", name); sub(/".*$/, "", name)
    own = layerOf(file)
    if (own == "") next
    target = resolve(file, name)
    if (target == "") next
    theirs = layerOf(target)
    if (theirs == "" || layer[theirs] <= layer[own]) next
    key = file " -> " target
    seen[key] = 1
    if (key in known) next
    up[++ups] = file ":" at ": " target " of " theirs " (layer " layer[theirs] "), above " own " (layer " layer[own] ")"
}
END {
    status = 0
    for (f in exists) {
        entry = layerOf(f)
        if (entry != "") used[entry] = 1
        else if (f ~ /\.(h|hpp|cpp|cc|inl|def)$/) unplaced[f] = 1
    }
    for (f in unplaced) {
        print "check-layers: " f " lies in no layer: add its folder to the table in scripts/check-layers.sh"
        status = 1
    }
    for (i = 1; i <= entryCount; ++i) if (!(entries[i] in used)) {
        print "check-layers: " entries[i] " in the table of scripts/check-layers.sh names no file: mend or remove it"
        status = 1
    }
    if (ups) {
        print "check-layers: " ups " include(s) reach up a layer:"
        for (i = 1; i <= ups; ++i) print "  " up[i]
        status = 1
    }
    gone = 0
    for (k in known) if (!(k in seen)) stale[++gone] = k
    if (gone) {
        print "check-layers: " gone " line(s) of " baseline " no longer occur; remove them:"
        for (i = 1; i <= gone; ++i) print "  " stale[i]
        status = 1
    }
    if (!status) print "check-layers: no include reaches up a layer beyond the baseline"
    exit status
}'
