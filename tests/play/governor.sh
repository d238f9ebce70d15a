#!/usr/bin/env bash
# The performance governor in the whole game. On a device whose every frame takes 25 ms (40 frames a
# second), the first completed level turns the shadows off and the second lowers the frame rate, once;
# at full speed the first completed level ends the governor and nothing changes.
#   governor.sh AUTOPLAY
set -euo pipefail
autoplay=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0

# decisions DATA-DIR: the governor's lines of the run's log, without their prefix.
decisions() {
    grep -o '\[PerformanceController\] .*' "$1/tolvane.log" | sed 's/^\[PerformanceController\] //'
}

"$autoplay" --data-dir "$data/slow" --levels 4 --frame-time 0.025 >/dev/null
slow=$(decisions "$data/slow")
want=$'Level completed with average FPS: 40.0.\nShadows disabled.\nLevel completed with average FPS: 40.0.\nFPS was downgraded to 30.'
if [ "$slow" != "$want" ]; then
    printf 'slow frames: expected\n%s\ngot\n%s\n' "$want" "$slow" >&2
    failed=1
fi

"$autoplay" --data-dir "$data/fast" --levels 2 >/dev/null
fast=$(decisions "$data/fast")
if [ "$fast" != "Level completed with average FPS: 60.0." ]; then
    printf 'full speed: expected one average of 60.0 and nothing more, got\n%s\n' "$fast" >&2
    failed=1
fi
exit $failed
