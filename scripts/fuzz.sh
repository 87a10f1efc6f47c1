#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang in their own folder and runs each for
# SECONDS (default 20) from its seeds in fuzz/corpus/<target>/, copied to a scratch folder so a run
# does not grow the tree. Names after SECONDS pick targets (default: every one). A target's extra
# libFuzzer flags are in fuzz/<target>.options. Fails when a target finds a crash, a leak, a
# time-out or runs out of memory; the input is left in $FUZZ_OUT/<target>/ (default build/fuzz/findings).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
SECONDS_EACH=${1:-20}
shift || true
BUILD=${BUILD_DIR:-build/fuzz}
JOBS=${JOBS:-6}
OUT=${FUZZ_OUT:-$BUILD/findings}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON \
        -DGAME_TESTS=OFF -DGAME_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" -j"$JOBS" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for src in fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
passed=0
failed=0
for target in "${targets[@]}"; do
    name=${target%_fuzz}
    bin="$BUILD/fuzz/${name}_fuzz"
    seeds="fuzz/corpus/$name"
    options=()
    if [ -f "fuzz/$name.options" ]; then read -r -a options <"fuzz/$name.options"; fi
    mkdir -p "$scratch/$name" "$OUT/$name"
    if [ -d "$seeds" ]; then cp -r "$seeds/." "$scratch/$name/"; fi
    echo "== $name (${SECONDS_EACH}s)"
    if "$bin" -max_total_time="$SECONDS_EACH" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$OUT/$name/" "${options[@]}" "$scratch/$name" >"$scratch/$name.log" 2>&1; then
        grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs|stat::number_of_executed_units' "$scratch/$name.log" || true
        passed=$((passed + 1))
    else
        tail -n 60 "$scratch/$name.log"
        echo "fuzz: $name found a fault; the input is in $OUT/$name/ (keep it as a seed and a test)" >&2
        status=1
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
exit "$status"
