#!/usr/bin/env bash
# The known player's road on a writable folder whose account file is damaged or empty: the stored
# account is not found, the game offers the sign-up again, and the road that never reaches the shop
# fails, naming its last step, instead of reporting done.
# Usage: play_known_damaged.sh GAMEHOST RES_DIR WORK_DIR
set -u
host=$1 res=$2 out=$3
. "$(dirname "$0")/signed_up.sh"
for damage in damaged empty; do
    cp -a "$out/signed_up" "$out/$damage"
    if [ "$damage" = damaged ]; then printf '{"accounts": [' >"$out/$damage/testserver/accounts.json"; else
        : >"$out/$damage/testserver/accounts.json"; fi
    "$host" --play --writable "$out/$damage" --shots "$out/$damage.shots" >"$out/$damage.terminal" 2>&1
    code=$?
    [ "$code" = 1 ] || fail "$damage account file: exit $code, want 1 (see $out/$damage.terminal)"
    grep -q '^gamehost: play failed at line [0-9]* of login_known.txt\|^gamehost: play failed at line [0-9]* (screenshot shop): the road ended without the shop ready$' \
        "$out/$damage.terminal" || fail "$damage account file: the failure does not name the step: $(grep -m1 'play failed' "$out/$damage.terminal")"
    tail -n 1 "$out/$damage.terminal" | grep -q '^gamehost: play failed at line [0-9]* of [0-9]* in login_known.txt; the shop never ready' ||
        fail "$damage account file: the terminal does not end with the failure: $(tail -n 1 "$out/$damage.terminal")"
done
# A damaged settings file is moved aside on the first read, which the default play's choice of road
# makes: the line saying so goes to the game's log with the rest, not to the terminal.
cp -a "$out/signed_up" "$out/settings"
head -c 40 "$out/signed_up/UserDefault.json" >"$out/settings/UserDefault.json"
"$host" --play --writable "$out/settings" --shots "$out/settings.shots" >"$out/settings.terminal" 2>&1
grep -q 'UserDefault: settings file .* is corrupt' "$out/settings.shots/game.log" ||
    fail "the damaged settings are not in the game's log"
! grep -q 'is corrupt' "$out/settings.terminal" || fail "the damaged settings' line reached the terminal"
echo "a known player's road whose account is gone fails, naming its step"
