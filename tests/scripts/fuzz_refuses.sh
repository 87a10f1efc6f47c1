#!/usr/bin/env bash
# scripts/fuzz.sh refuses a name that is no target, and a SECONDS that is not a whole number, with
# exit 2 and a line that names it (with the list of targets), before it installs or builds anything.
# Usage: fuzz_refuses.sh REPO WORK_DIR
set -u
repo=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
targets=$(for src in "$repo"/fuzz/*_fuzz.cpp; do basename "$src" _fuzz.cpp; done | tr '\n' ' ')
targets=${targets% }
[ -n "$targets" ] || fail "no fuzz targets in $repo/fuzz"
refused() {  # WANT ARGS...: fuzz.sh ARGS exits 2, prints WANT alone on its error output, builds nothing
    local want=$1
    shift
    BUILD_DIR=$out/build FUZZ_OUT=$out/findings "$repo/scripts/fuzz.sh" "$@" >"$out/stdout" 2>"$out/stderr"
    local rc=$?
    [ "$rc" = 2 ] || fail "fuzz.sh $*: exit $rc, want 2 ($(cat "$out/stderr"))"
    [ "$(cat "$out/stderr")" = "$want" ] || fail "fuzz.sh $*: said '$(cat "$out/stderr")', want '$want'"
    [ ! -s "$out/stdout" ] || fail "fuzz.sh $*: printed $(cat "$out/stdout")"
    [ ! -e "$out/build" ] && [ ! -e "$out/findings" ] || fail "fuzz.sh $*: made its folders"
}
refused "fuzz: no target 'no_such_target'; the targets: $targets" 2 no_such_target
# One bad name among good ones, with or without the files' suffix, is refused all the same.
refused "fuzz: no target 'json_fuzz_fuzz'; the targets: $targets" 2 json json_fuzz json_fuzz_fuzz
refused "fuzz: no target 'corpus/../json'; the targets: $targets" 2 corpus/../json
refused "fuzz: no target ''; the targets: $targets" 2 ''
for seconds in x 0 -5 1.5 10s; do
    refused "fuzz: SECONDS is a whole number of seconds from 1, not '$seconds' (usage: scripts/fuzz.sh [SECONDS] [TARGET...])" \
        "$seconds" json
done
echo "fuzz.sh refuses names that are no target and a bad SECONDS before it builds"
