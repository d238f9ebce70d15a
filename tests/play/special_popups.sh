#!/usr/bin/env bash
# The special popups as the players meet them: the free character of level 2 is taken, by the idle
# player too, since it cannot be turned down; the ones for a video on level 3 are declined, or taken when
# the player is told to; the guides of levels 5 and 6 are answered and the levels go on.
#   special_popups.sh AUTOPLAY
set -euo pipefail
autoplay=$1
failed=0

# expect LINE-PATTERN [--not] AUTOPLAY-OPTIONS...: some reported attempt matches (or, with --not, none does).
expect() {
    local pattern=$1 negate=false
    shift
    if [ "$1" = --not ]; then
        negate=true
        shift
    fi
    local lines
    lines=$("$autoplay" "$@" 2>/dev/null) || {
        echo "the run failed: $*" >&2
        failed=1
        return
    }
    local found=false
    if grep -Eq -- "$pattern" <<<"$lines"; then
        found=true
    fi
    if [ "$found" = "$negate" ]; then
        echo "$([ "$negate" = true ] && echo unexpected || echo missing) $pattern with $*:" >&2
        echo "$lines" >&2
        failed=1
    fi
}

expect '"level":2,[^}]*"ability":' --player good --offer-characters --start-level 2 --levels 1
expect '"level":2,[^}]*"ability":' --player idle --offer-characters --start-level 2 --levels 1
expect '"level":3,[^}]*"ability":' --not --player good --offer-characters --start-level 3 --levels 1
expect '"level":3,[^}]*"ability":' --not --player idle --offer-characters --start-level 3 --levels 1
# Told to, the player watches the video, and runs the level with its character.
expect '"level":3,[^}]*"result":"won"[^}]*"ability":' --player good --take-characters --start-level 3 --levels 1
expect '"level":5,[^}]*"guide":0' --player idle --start-level 5 --levels 1
expect '"level":6,[^}]*"result":"won"[^}]*"guide":1' --player good --start-level 6 --levels 1
exit $failed
