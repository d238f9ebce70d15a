#!/usr/bin/env bash
# The authoring tool's program: an unknown --scene is refused with one line and exit code 2, and the
# editor opens in a window (drawn off screen), refuses a second copy on its data folder, logs no error
# or warning, and quits cleanly when asked.
#   editor_program.sh PROGRAM ASSETS_FOLDER
set -euo pipefail
program=$1
assets=$2
data=$(mktemp -d)
trap 'kill "${editor:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

set +e
refusal=$("$program" --assets "$assets" --data-dir "$data" --scene nonsense 2>&1)
code=$?
set -e
[ "$code" -eq 2 ] || { echo "--scene nonsense gave exit code $code, not 2" >&2; exit 1; }
[ "$(printf '%s\n' "$refusal" | wc -l)" -eq 1 ] || { echo "more than one line: $refusal" >&2; exit 1; }
grep -q 'nonsense' <<<"$refusal" || { echo "the refusal does not name the scene: $refusal" >&2; exit 1; }

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$program" --assets "$assets" --data-dir "$data" \
    --scene editor --size 1280x720 &
editor=$!
for _ in $(seq 300); do
    grep -q 'The level editor is ready' "$data/tolvane.log" 2>/dev/null && break
    kill -0 "$editor" 2>/dev/null || break
    sleep 0.1
done
grep -q 'The level editor is ready' "$data/tolvane.log" || { echo "the editor did not open" >&2; cat "$data/tolvane.log" >&2; exit 1; }
# A second copy on the same data folder would write over the first one's preferences: it is refused.
set +e
second=$("$program" --assets "$assets" --data-dir "$data" --scene editor 2>&1)
code=$?
set -e
[ "$code" -eq 1 ] && grep -q 'another copy is running' <<<"$second" ||
    { echo "a second editor on the same data folder gave exit code $code: $second" >&2; exit 1; }
sleep 1
kill -TERM "$editor"
set +e
wait "$editor"
code=$?
set -e
unset editor
[ "$code" -eq 0 ] || { echo "the editor quit with exit code $code" >&2; exit 1; }
if grep -E '^(error|warning): ' "$data/tolvane.log"; then
    echo "the editor logged the problems above" >&2
    exit 1
fi
echo "the editor opened and quit cleanly"
