# Shared by the scripts: stage timing, stop signals, configuring a build folder, and what
# scripts/test.sh reports.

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

# catch_stop_signals: a stop signal (SIGINT, SIGTERM, SIGHUP) ends the script with 128 + its number
# once the command under way has ended, its name in STOP_SIGNAL for the EXIT trap (which would
# otherwise see the status of the command the signal stopped, often 0).
STOP_SIGNAL=
catch_stop_signals() {
    local name
    for name in INT TERM HUP; do
        # shellcheck disable=SC2064
        trap "STOP_SIGNAL=SIG$name; exit $((128 + $(kill -l "$name")))" "$name"
    done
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

# report_failed BUILD CTEST_LOG: each test of the last ctest run in BUILD that failed or was killed,
# with ctest's reason, its last lines, the file that keeps its whole output
# (BUILD/Testing/failed/NAME.log) and the commands that rerun it: ctest's, and the test program's
# own reruns found in its output.
report_failed() {
    local build=$1 log=$2
    local failed="$build/Testing/Temporary/LastTestsFailed.log" all="$build/Testing/Temporary/LastTest.log"
    local keep="$build/Testing/failed"
    rm -rf "$keep"
    [ -s "$failed" ] && [ -f "$all" ] || return 0
    mkdir -p "$keep"
    # Each failed test's output, as ctest logged it, into a file of its own.
    awk -v dir="$keep" -v list="$failed" '
        BEGIN { while ((getline line < list) > 0) { sub(/^[0-9]+:/, "", line); want[line] = 1 } }
        /^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); inside = 0; next }
        !inside && /^Output:$/ && (name in want) { getline; file = dir "/" name ".log"; printf "" > file; inside = 1; next }
        inside && /<end of output>$/ { sub(/<end of output>$/, ""); if ($0 != "") print > file; close(file); inside = 0; next }
        inside { print > file }
    ' "$all"
    local name why output pattern
    while IFS= read -r name; do
        name=${name#*:}
        why=$(awk -v n="$name" '{ line = $0; sub(/^[[:space:]]+[0-9]+ - /, "", line) }
            line != $0 && index(line, n " (") == 1 { why = substr(line, length(n) + 3); sub(/\)$/, "", why); print why }' "$log" | tail -n 1)
        output="$keep/$name.log"
        pattern=$(printf '%s' "$name" | sed 's/[][\.*^$+?(){}|]/\\&/g')
        echo "== $name: ${why:-failed}; its last lines:"
        if [ -s "$output" ]; then tail -n 40 "$output" | sed 's/^/    /'; else echo "    (no output)"; fi
        echo "== $name: its whole output is in $output"
        echo "   rerun: ctest --test-dir $build -R '^$pattern\$' --output-on-failure"
        [ -f "$output" ] && grep -E '^rerun (alone|the shard): ' "$output" | awk '!seen[$0]++' | head -n 10 | sed 's/^/   /'
    done <"$failed"
    return 0
}

# test_result STATUS STEP CTEST_LOG BUILD SECONDS [SIGNAL]: the last line of scripts/test.sh, from how
# it ended (its exit status, the stage under way, the stop signal that ended it) and ctest's output:
# how many tests passed, or what failed.
test_result() {
    local status=$1 step=$2 log=$3 build=$4 took=$5 signal=${6:-}
    local time="$((took / 60)) min $((took % 60)) s"
    if [ -n "$signal" ]; then
        echo "test: interrupted by $signal in the $step stage after $time"
        return
    fi
    local line counts="" failed=0 total=0
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+$' "$log" 2>/dev/null | tail -n 1 || true)
    if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        failed=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
        counts="$((total - failed)) of $total tests passed in $build"
    fi
    if [ -z "$counts" ] && grep -q 'No tests were found' "$log" 2>/dev/null; then
        echo "test: no test ran in $build (ctest found none), and a run of no test is no pass; $time"
    elif [ "$status" -eq 0 ]; then
        echo "test: ${counts:-no test ran in $build}; the shipping build refuses test mode; $time"
    elif [ "$step" = tests ] && [ "$failed" -gt 0 ]; then
        echo "test: $failed of $total tests failed in $build (listed above, each with its rerun); $time"
    elif [ -n "$counts" ]; then
        echo "test: $counts, but the $step stage failed (exit $status, see above); $time"
    else
        echo "test: the $step stage failed (exit $status, see above); $time"
    fi
}
