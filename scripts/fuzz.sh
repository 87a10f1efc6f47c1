#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang in their own folder and runs each for
# SECONDS (default 20) from its seeds in fuzz/corpus/<target>/, copied to a scratch folder so a run
# does not grow the tree. Targets run side by side, as many at once as cores ($FUZZ_JOBS). Names
# after SECONDS pick targets (default: every one); a name that is no target is refused (exit 2) with
# the list of targets, before anything is built. A target's extra libFuzzer flags are in
# fuzz/<target>.options. Fails when a target finds a crash, a leak, a time-out or runs out of memory;
# the input is left in $FUZZ_OUT/<target>/ (default build/fuzz/findings).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
SECONDS_EACH=${1:-20}
shift || true
# The arguments are checked before anything is installed or built.
known=()
for src in fuzz/*_fuzz.cpp; do known+=("$(basename "$src" _fuzz.cpp)"); done
if ! [[ $SECONDS_EACH =~ ^[1-9][0-9]*$ ]]; then
    echo "fuzz: SECONDS is a whole number of seconds from 1, not '$SECONDS_EACH' (usage: scripts/fuzz.sh [SECONDS] [TARGET...])" >&2
    exit 2
fi
for target in "$@"; do
    if [[ " ${known[*]} " != *" ${target%_fuzz} "* ]]; then
        echo "fuzz: no target '$target'; the targets: ${known[*]}" >&2
        exit 2
    fi
done
scripts/setup.sh
BUILD=${BUILD_DIR:-build/fuzz}
JOBS=${JOBS:-$(nproc)}
FUZZ_JOBS=${FUZZ_JOBS:-$(nproc)}
OUT=${FUZZ_OUT:-$BUILD/findings}
build_fuzz() {
    if [ ! -f "$BUILD/CMakeCache.txt" ]; then
        CC=clang CXX=clang++ configure "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON \
            -DGAME_TESTS=OFF -DGAME_BENCH=OFF
    fi
    cmake --build "$BUILD" -j"$JOBS" --target fuzz_targets
}
stage fuzz-build build_fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=("${known[@]}"); fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
scratch=$(mktemp -d)
# The targets' own folders (the engine's writable folder among them) in memory where there is a
# memory file system: the database targets commit through SQLite, and a disk sync per input would
# leave them a tenth of their speed.
fuzz_tmp=$scratch
if [ -d /dev/shm ] && [ -w /dev/shm ]; then fuzz_tmp=$(mktemp -d /dev/shm/fuzz-XXXXXX); fi
trap 'rm -rf "$scratch" "$fuzz_tmp"' EXIT
# One target's run; its log and exit status go to the scratch folder.
run_target() {
    local name=$1
    local bin="$BUILD/fuzz/${name}_fuzz"
    local seeds="fuzz/corpus/$name"
    local options=()
    if [ -f "fuzz/$name.options" ]; then read -r -a options <"fuzz/$name.options"; fi
    mkdir -p "$scratch/$name" "$OUT/$name"
    if [ -d "$seeds" ]; then cp -r "$seeds/." "$scratch/$name/"; fi
    local status=0
    TMPDIR=$fuzz_tmp "$bin" -max_total_time="$SECONDS_EACH" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$OUT/$name/" "${options[@]}" "$scratch/$name" >"$scratch/$name.log" 2>&1 || status=$?
    echo "$status" >"$scratch/$name.status"
}
run_all() {
    local target name running=0
    for target in "${targets[@]}"; do
        name=${target%_fuzz}
        if [ "$running" -ge "$FUZZ_JOBS" ]; then
            wait -n || true
            running=$((running - 1))
        fi
        echo "== $name (${SECONDS_EACH}s)"
        run_target "$name" &
        running=$((running + 1))
    done
    wait || true
    local status=0 passed=0 failed=0
    for target in "${targets[@]}"; do
        name=${target%_fuzz}
        if [ "$(cat "$scratch/$name.status" 2>/dev/null || echo 1)" = 0 ]; then
            echo "$name: $(grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs|stat::number_of_executed_units' \
                "$scratch/$name.log" | tr '\n' ' ')"
            passed=$((passed + 1))
        else
            echo "== $name failed"
            tail -n 60 "$scratch/$name.log"
            echo "fuzz: $name found a fault; the input is in $OUT/$name/ (keep it as a seed and a test)" >&2
            status=1
            failed=$((failed + 1))
        fi
    done
    echo "fuzz: $passed passed, $failed failed"
    return "$status"
}
stage fuzz-runs run_all
