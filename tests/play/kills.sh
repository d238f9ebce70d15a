#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, over and over, on one data folder. Every start must
# work on what the last kill left; the save must stay whole; and no level that the game had stored is
# lost: the stored level never goes back, and it is past every level that the player had won and
# left before playing another.
#   kills.sh AUTOPLAY KILLS [SEED]
set -euo pipefail
autoplay=$1
kills=$2
RANDOM=${3:-1}
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
data=$(mktemp -d)
trap 'kill -9 "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
fail() {
    echo "kill $kill: $1" >&2
    exit 1
}
stored_level() {
    sqlite3 "$data/preferences.db" "SELECT value FROM preferences WHERE key = 'PlayerState'" 2>/dev/null |
        sed -n 's/.*"Level":\([0-9]*\).*/\1/p'
}

previous=0
for kill in $(seq "$kills"); do
    # Mostly short lives, some long enough to finish a level or two.
    if ((RANDOM % 4 == 0)); then wait_ms=$((3000 + RANDOM % 9000)); else wait_ms=$((100 + RANDOM % 2500)); fi
    "$autoplay" --assets "$assets" --data-dir "$data" --levels 100000 --seed "$kill" \
        >"$data/out.txt" 2>&1 &
    game=$!
    sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
    kill -9 "$game" 2>/dev/null || fail "the game had already ended: $(tail -3 "$data/out.txt")"
    wait "$game" 2>/dev/null || true
    unset game
    if grep -E '^(error|warning): ' "$data/tolvane.log" | grep -v 'no sound'; then
        fail "the start after the last kill logged the problems above"
    fi
    [ ! -e "$data/preferences.db" ] && continue
    [ "$(sqlite3 "$data/preferences.db" 'PRAGMA integrity_check')" = ok ] || fail "the save is damaged"
    # A kill can come before the first save has made its table.
    level=$(stored_level || true)
    level=${level:-0}
    [ "$level" -ge "$previous" ] || fail "the stored level went back from $previous to $level"
    # The last attempt that was won and left; when another began after it, its level was stored then.
    finished=$(grep -n '^{"level":[0-9]*,"type":"[A-Za-z]*","result":"won"[^}]*"after":"next"' "$data/out.txt" |
        tail -1 | sed -n 's/^\([0-9]*\):{"level":\([0-9]*\).*/\1 \2/p' || true)
    if [ -n "$finished" ]; then
        read -r line won <<<"$finished"
        last=$(grep -n '^{"level"' "$data/out.txt" | tail -1 | cut -d: -f1)
        if [ "$line" -lt "$last" ] && [ "$level" -le "$won" ]; then
            fail "level $won was won and another was played after it, but the save stands at $level"
        fi
    fi
    previous=$level
done

# And the start after the last kill plays on.
"$autoplay" --assets "$assets" --data-dir "$data" --levels 1 >"$data/out.txt" 2>&1 ||
    fail "the game did not play on after the last kill: $(tail -5 "$data/out.txt")"
echo "$kills kills: every start worked, the save stayed whole, and it reached level $previous"
