#!/usr/bin/env bash
# Random mouse and keys in the editor: clicks, drags, wheel turns and keys over the whole window, the
# buttons shown pressed, play-tests and saves among them, on a copy of the assets folder. A sanitizer's
# report, an error that the editor logs, a crash or a quit fails it; so does a saved database that the
# next start of the editor cannot open.
#   editor_random.sh DRIVER EVENTS [SEED]
set -euo pipefail
driver=$1
events=$2
seed=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../../assets" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$assets" "$work/assets"
if ! "$driver" --assets "$work/assets" --data-dir "$work/data" --random "$events" --seed "$seed" \
    >"$work/out.txt" 2>&1 || grep -qE '(runtime error|Sanitizer):' "$work/out.txt"; then
    cat "$work/out.txt" >&2
    exit 1
fi
if grep -E '^error: ' "$work/data/tolvane.log"; then
    echo "the editor logged the errors above" >&2
    exit 1
fi
saves=$(grep -c 'successfully saved' "$work/data/tolvane.log" || true)
# Whatever the hands left saved, the editor opens again.
if ! "$driver" --assets "$work/assets" --data-dir "$work/data" --script "$here/editor_scenarios/opens.txt" \
    >"$work/out.txt" 2>&1; then
    cat "$work/out.txt" >&2
    exit 1
fi
echo "$events random events, $saves saves, and the editor opened what they left"
