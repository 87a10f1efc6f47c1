# Shared by the scripts: stage timing and configuring a build folder.

# stage NAME COMMAND...: runs the command as a named stage, prints its time and appends
# "NAME SECONDS" to $STAGE_TIMES when that is set (.ci/run prints the list at the end).
stage() {
    local name=$1
    shift
    local start=$SECONDS
    echo "== stage $name"
    local status=0
    "$@" || status=$?
    local took=$((SECONDS - start))
    echo "== stage $name: ${took} s$([ "$status" -ne 0 ] && echo " (failed, exit $status)")"
    if [ -n "${STAGE_TIMES:-}" ]; then echo "$name $took" >>"$STAGE_TIMES"; fi
    return "$status"
}

# configure DIR CMAKE-ARGS...: configures a build folder, with Ninja when it is installed and the
# folder is new (a folder keeps the generator it was made with).
configure() {
    local dir=$1
    shift
    local generator=()
    if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
    cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
}

# test_result STATUS STEP CTEST_LOG BUILD SECONDS: the last line of scripts/test.sh, from how it
# ended (its exit status and the stage under way) and ctest's output: how many tests passed, or
# what failed.
test_result() {
    local status=$1 step=$2 log=$3 build=$4 took=$5
    local line counts="" failed=0 total=0
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+$' "$log" 2>/dev/null | tail -n 1 || true)
    if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        failed=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
        counts="$((total - failed)) of $total tests passed in $build"
    fi
    local time="$((took / 60)) min $((took % 60)) s"
    if [ "$status" -eq 0 ]; then
        echo "test: ${counts:-no test ran in $build}; the shipping build refuses test mode; $time"
    elif [ "$step" = tests ] && [ "$failed" -gt 0 ]; then
        echo "test: $failed of $total tests failed in $build (listed above, each with its rerun); $time"
    elif [ -n "$counts" ]; then
        echo "test: $counts, but the $step stage failed (exit $status, see above); $time"
    else
        echo "test: the $step stage failed (exit $status, see above); $time"
    fi
}
