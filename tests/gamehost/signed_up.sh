# Sourced by the tests of a known player's writable folder, with host, res and out set: fail(), a new
# work folder $out, and in it a first launch that signs up and leaves its account in $out/signed_up.
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
"$host" --play "$res/play/login_edition1.txt" --writable "$out/signed_up" --shots "$out/first" >"$out/first.terminal" 2>&1 ||
    fail "the first launch: exit $? (see $out/first.terminal)"
[ -s "$out/signed_up/testserver/accounts.json" ] || fail "the first launch left no account"
