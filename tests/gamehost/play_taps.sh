#!/usr/bin/env bash
# Taps by caption: the potato field's shop cell opens the product selection window on it, and its
# caption there takes the field out of the window (the window closes) to be placed.
set -u
host=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$(dirname "$out")"
fail() { echo "FAIL: $*" >&2; exit 1; }
"$host" --play "$data/tap_label.txt" --shots "$out" >"$out.log" 2>&1 || fail "exit $? (see $out.log)"
flat=$(tr -d ' \n' <"$out/summary.json")
grep -qF '"result":"done"' <<<"$flat" || fail "the play did not end done"
grep -qF '"popups":["ProductSelectLayerrow0"' <<<"$flat" || fail "no product selection window came up"
grep -qE '"01-selection.png":\{"labels":\[[^]]*"감자밭"[^]]*\],"object_states":\{\},"popups":\["ProductSelectLayer"\]' \
    <<<"$flat" || fail "the selection window does not show the field"
grep -qE '"02-placed.png":\{[^}]*\},"popups":\[\]' <<<"$flat" || fail "the selection window is still up"
echo "taps by caption reach their buttons"
