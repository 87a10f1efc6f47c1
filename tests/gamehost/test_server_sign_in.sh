#!/usr/bin/env bash
# On the test server without a play, as a person plays by hand, the platforms answer from the
# packaged host answers (play/host.json): tapped through the first launch's terms, system page and
# download, the Ridiv sign-in signs the demo player in, its id stored in the writable folder; the
# nickname sign-up comes next. The taps are the design points a play taps there, at frames after
# each button has come (the virtual clock makes them the same in every build).
# Usage: test_server_sign_in.sh GAMEHOST WORK_DIR
set -u
host=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
"$host" --test-server --writable "$out/writable" --frames 900 \
    --tap 646,118@212 --tap 1274,118@222 --tap 1785,60@262 --tap 1210,242@280 --tap 960,143@700 \
    >"$out/terminal" 2>&1 || fail "exit $? (see $out/terminal)"
grep -qE '"platform_id_key" : "ridiv-demo-1"' "$out/writable/UserDefault.json" ||
    fail "the Ridiv sign-in did not sign the demo player in (see $out/terminal)"
echo "the test server signs in with the packaged host answers"
