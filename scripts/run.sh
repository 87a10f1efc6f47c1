#!/usr/bin/env bash
# Builds the desktop host program and plays the default road headless on the test server (extra
# arguments go to gamehost, e.g. --window, --edition 2, --play FILE, --shots DIR). The screenshots,
# summary.json and the game's log (game.log) go to build/play unless --shots names another folder;
# the terminal shows the build, then a line a screenshot and the result. Paths given are read from
# the folder the script is started in. JOBS sets the build's job count (default: all cores),
# BUILD_DIR the build folder (default build/release). A tree already configured skips the package
# check and the configure step; cmake --build re-runs configure itself when a CMakeLists changed.
# Two runs on one build folder do not overlap: the second waits for the first. --help answers at
# once, building nothing: this script's words, then gamehost's options as its source lists them.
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
help=
while [ $# -gt 0 ]; do
    option=$1
    shift
    args+=("$option")
    case $option in
        --help | -h) help=1 ;;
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
if [ -n "$help" ]; then
    cat <<'WORDS'
usage: scripts/run.sh [gamehost options]
Builds gamehost (Release; BUILD_DIR the build folder, default build/release; JOBS the build's job
count, default all cores) and plays on it: gamehost --play --shots build/play, then the options
given, their paths read from the folder run.sh is started in (a --shots given wins).

WORDS
    # The text of gamehost's --help, one line of its kUsage string a line, as a build with the test
    # server prints it.
    sed -n '/^const char kUsage\[\] =$/,/^ *;$/s/^ *"\(.*\)\\n"$/\1/p' gamehost/main.cpp
    exit 0
fi
. scripts/lib.sh
BUILD=${build:-$PWD/build/release}
JOBS=${JOBS:-$(nproc)}
# One run at a time on a build folder, from its build to the end of its play (gamehost inherits the
# lock): a second waits for the first, saying so.
mkdir -p "$BUILD"
exec 9>"$BUILD/run.lock"
if ! flock -n 9; then
    echo "run.sh: another scripts/run.sh is building or playing in $BUILD; waiting for it to end" >&2
    flock 9
fi
# The folder the game is built from: the build folder itself, or, when it is this project's folder
# in another project's build, that build's top, where its cache is.
top=$BUILD
if [ ! -f "$top/CMakeCache.txt" ] && [ -d "$top/CMakeFiles" ]; then
    while [ "$top" != / ] && [ ! -f "$top/CMakeCache.txt" ]; do top=$(dirname "$top"); done
fi
if [ ! -f "$top/CMakeCache.txt" ]; then
    scripts/setup.sh 9>&-
    configure "$BUILD" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF 9>&-
    top=$BUILD
fi
cmake --build "$top" -j"$JOBS" --target gamehost 9>&-
# The later --shots wins: the caller's, when given.
exec "$BUILD/gamehost/gamehost" --play --shots "$PWD/build/play" ${args[@]+"${args[@]}"}
