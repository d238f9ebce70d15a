#!/usr/bin/env bash
# Each of the four ways to lose a run, once revived for a video and once restarted: the idle player
# runs into a strong wall, into the first obstacles, loses to a boss and to a big boss; the attempt
# after the loss is on the same level, and the loss is reported with what came of it.
#   failures.sh AUTOPLAY
set -euo pipefail
autoplay=$1
failed=0
# kind, stored level to start from, attempts to play. One seed gives one run: with this one the idle
# player gets through the first wall on its way to the big boss (with the first seed an egg takes the
# place of a stickman that it needs).
seed=2
for case in "Wall 12 2" "Obstacle 6 2" "Boss 1 2" "BigBoss 3 3"; do
    read -r kind start attempts <<<"$case"
    for choice in take:revive decline:restart; do
        revive=${choice%%:*}
        after=${choice##*:}
        lines=$("$autoplay" --player idle --start-level "$start" --levels "$attempts" --revive "$revive" --seed "$seed" 2>/dev/null)
        loss=$(grep -n "\"result\":\"$kind\",.*\"after\":\"$after\"" <<<"$lines" | head -1 || true)
        if [ -z "$loss" ]; then
            echo "no $kind loss followed by a $after (--revive $revive):" >&2
            echo "$lines" >&2
            failed=1
            continue
        fi
        number=${loss%%:*}
        level=$(sed -n "${number}p" <<<"$lines" | grep -o '"level":[0-9]*')
        if ! sed -n "$((number + 1))p" <<<"$lines" | grep -q "$level,"; then
            echo "after the $kind loss and its $after, the game did not go on with the same level:" >&2
            echo "$lines" >&2
            failed=1
        fi
    done
done
exit $failed
