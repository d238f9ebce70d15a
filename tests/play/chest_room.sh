#!/usr/bin/env bash
# A whole visit of the chest room by each player: the good one earns the three keys on the first three
# levels, opens the chests, takes more keys for a video and claims multiplied; the idle one, starting
# with three keys, opens what they buy, declines the offer and claims plainly. Either leaves the room
# with no key and one visit counted in the stored record.
#   chest_room.sh AUTOPLAY ASSETS
set -euo pipefail
autoplay=$1
assets=$2
failed=0
for case in "good 3 0" "idle 1 3"; do
    read -r player levels keys <<<"$case"
    data=$(mktemp -d)
    if [ "$keys" -gt 0 ]; then
        sqlite3 "$data/preferences.db" "create table preferences(key TEXT PRIMARY KEY, value);
            insert into preferences values('ChestRoomModel', '{\"KeysBalance\":$keys,\"Iteration\":0}');"
    fi
    lines=$("$autoplay" --assets "$assets" --data-dir "$data" --player "$player" --levels "$levels" 2>/dev/null)
    stored=$(sqlite3 "$data/preferences.db" "select value from preferences where key = 'ChestRoomModel'")
    rm -rf "$data"
    if ! grep -q '"KeysBalance":0,' <<<"$stored" || ! grep -q '"Iteration":1,' <<<"$stored"; then
        echo "the $player player did not come out of one visit of the chest room: $stored" >&2
        echo "$lines" >&2
        failed=1
    fi
done
exit $failed
