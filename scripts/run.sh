#!/usr/bin/env bash
# Builds the desktop host program and plays the default road headless on the test server (extra
# arguments go to gamehost, e.g. --window, --edition 2, --play FILE, --shots DIR). The screenshots,
# summary.json and the game's log (game.log) go to build/play unless --shots names another folder;
# the terminal shows the build, then a line a screenshot and the result. Paths given are read from
# the folder the script is started in. JOBS sets the build's job count (default: all cores),
# BUILD_DIR the build folder (default build/release). A tree already configured skips the package
# check and the configure step; cmake --build re-runs configure itself when a CMakeLists changed.
set -euo pipefail
here=$PWD
# A path as the caller named it, from the caller's folder.
from_here() {
    case $1 in
        /*) printf '%s\n' "$1" ;;
        *) printf '%s\n' "$here/$1" ;;
    esac
}
args=()
while [ $# -gt 0 ]; do
    option=$1
    shift
    args+=("$option")
    case $option in
        --play | --shots | --writable | --host-script | --screenshot)
            # --play's script is optional; a missing value is left for gamehost to refuse.
            if [ $# -gt 0 ] && [ -n "$1" ] && [[ $1 != --* ]]; then
                args+=("$(from_here "$1")")
                shift
            fi
            ;;
    esac
done
build=${BUILD_DIR:+$(from_here "$BUILD_DIR")}
cd "$(dirname "$0")/.."
. scripts/lib.sh
BUILD=${build:-$PWD/build/release}
JOBS=${JOBS:-$(nproc)}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    scripts/setup.sh
    configure "$BUILD" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF
fi
cmake --build "$BUILD" -j"$JOBS" --target gamehost
# The later --shots wins: the caller's, when given.
exec "$BUILD/gamehost/gamehost" --play --shots "$PWD/build/play" ${args[@]+"${args[@]}"}
