#!/usr/bin/env bash
# Plays the first level with the tracking endpoint on a loopback server, and checks that the level's
# start and completion reached it with a signature that verifies.
#   tracking.sh PROGRAM ASSETS
set -euo pipefail
program=$1
assets=$2
here=$(dirname "$0")
work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

secret=play-test-secret
python3 "$here/tracking_server.py" "$work/port" "$work/reports" "$secret" &
server=$!
for _ in $(seq 100); do
    [ -f "$work/port" ] && break
    sleep 0.1
done
port=$(cat "$work/port")

TOLVANE_TRACKING_URL="http://127.0.0.1:$port" TOLVANE_TRACKING_SECRET=$secret \
    "$program" --assets "$assets" --data-dir "$work/data" --levels 1 >"$work/attempts"
cat "$work/attempts"
touch "$work/reports"
cat "$work/reports"
status=0
grep -qx 'ok ga_progression Start;001;' "$work/reports" || { echo "no signed start of level 1" >&2; status=1; }
grep -qx 'ok ga_progression Complete;001;;-1' "$work/reports" || { echo "no signed completion of level 1" >&2; status=1; }
if grep -q '^bad' "$work/reports"; then echo "a report did not verify" >&2; status=1; fi
grep -q '"varName":"group","varValue":"a"' "$work/data/Funnel.json" || { echo "the reply is not in the funnel" >&2; status=1; }
if grep -q "$secret" "$work/data/tolvane.log"; then echo "the secret was logged" >&2; status=1; fi
exit $status
