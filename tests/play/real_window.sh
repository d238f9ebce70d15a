#!/usr/bin/env bash
# Plays the first level in the game's real window under Xvfb, with real mouse events, after squeezing
# the window to almost nothing and back: a click to start, a held mouse swaying across to steer, quick
# clicks through the boss fight, then presses down the middle of the screen until the win popup's
# reward has been taken and the next level is stored.
#   real_window.sh PROGRAM [SHOTS_FOLDER]
set -euo pipefail
program=$1
shots=${2:-}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "real_window.sh needs Xvfb and xdotool (./run test installs them)" >&2
    exit 1
}
data=$(mktemp -d)
display=:$((100 + RANDOM % 800))
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((100 + RANDOM % 800)); done
Xvfb "$display" -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
cleanup() {
    kill "${game:-}" "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" --size 540x960 &
game=$!
window=$(xdotool search --sync --name Tolvane | head -1)
shot() { [ -z "$shots" ] || import -window "$window" "$shots/$1.png" 2>/dev/null || true; }
stored() { grep -qa '"Level":1[,}]' "$data"/preferences.db* 2>/dev/null; }

sleep 4
shot 1-ready
# A window squeezed to almost nothing and given its size back plays on.
for size in "1 1" "300 2" "2 300" "540 960"; do
    xdotool windowsize "$window" $size
    sleep 0.5
done
xdotool mousemove --window "$window" 270 620 click 1
sleep 1
# Steer: hold the finger down and sway it from side to side.
xdotool mousedown 1
for i in $(seq 120); do
    xdotool mousemove --window "$window" $((270 + (i % 40 < 20 ? i % 20 : 20 - i % 20) * 6 - 60)) 620
    sleep 0.08
done
xdotool mouseup 1
shot 2-running
# The rest of the road and the fight: quick taps.
for _ in $(seq 220); do
    xdotool click 1
    sleep 0.1
done
shot 3-fight
# The flight, then the popups: press down the middle of the screen until the next level is stored.
for _ in $(seq 20); do
    stored && break
    for y in 200 260 320 380 440 500 560 620 680 740 800; do
        xdotool mousemove --window "$window" 270 "$y" click 1
        sleep 0.4
    done
    sleep 2
done
shot 4-next
kill -0 "$game" || {
    echo "the game ended early" >&2
    exit 1
}
stored || {
    echo "the first level was not won and stored" >&2
    exit 1
}
