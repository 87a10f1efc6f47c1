#!/usr/bin/env bash
# Checks that no C++ file of engine/, host/ or src/ includes a header of a layer above its own.
# The layers, lowest first, one a line (folders on one line share a layer): the engine, the host
# layer, then the game's folders from its core up to the test server. An include that reaches up
# and is not in the baseline fails with its file:line; a baseline line that no longer occurs fails
# too, so the baseline only shrinks. Exits 1 on either, 0 when clean.
set -euo pipefail
cd "$(dirname "$0")/.."
BASELINE=scripts/check-layers.baseline
LAYERS='
engine
host
src/adaptor
src/app
src/base/util src/factory
src/common
src/db
src/game/user src/game/manager
src/platform
src/network
src/base/ui
src/game/area
src/game/object src/game/character
src/scene
src/game/ui
src/game/mission
src/gamecenter
src/franchise
src/miniGame
src/test
'

files=$(git ls-files --cached --others --exclude-standard -- engine host src)
# Every quoted include: "file:line:text".
includes=$(printf '%s\n' "$files" | grep -E '\.(h|hpp|cpp|cc|inl|def)$' | tr '\n' '\0' |
    xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null || true)

{
    printf '%s\n' "$LAYERS" | sed '/^$/d' | sed 's/^/L /'
    printf '%s\n' "$files" | sed 's/^/F /'
    sed -e '/^#/d' -e '/^$/d' -e 's/^/B /' "$BASELINE"
    printf '%s\n' "$includes" | sed '/^$/d' | sed 's/^/I /'
} | awk -v baseline="$BASELINE" '
function layerOf(path,    p, cut) {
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
$1 == "L" { ++rank; for (i = 2; i <= NF; ++i) layer[$i] = rank; next }
$1 == "F" { exists[substr($0, 3)] = 1; next }
$1 == "B" { sub(/^B /, ""); known[$0] = 1; next }
$1 == "I" {
    line = substr($0, 3)
    split(line, part, ":")
    file = part[1]; at = part[2]
    name = line; sub(/^[^"]*"/, "", name); sub(/".*$/, "", name)
    own = layerOf(file)
    if (own == "") { unplaced[file] = 1; next }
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
    for (f in unplaced) {
        print "check-layers: " f " lies in no layer: add its folder to the table in scripts/check-layers.sh"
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
