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
