#!/usr/bin/env bash
# Follows scenarios of the editor's driver: each file in turn is one start of the authoring tool, on
# the same preferences and the same copy of the assets folder, so a later file finds what an earlier
# one saved after a restart. A sanitizer's report fails it, as does any error the editor logs.
#   editor_scenario.sh DRIVER FILE...
set -euo pipefail
driver=$1
shift
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$assets" "$work/assets"
for file in "$@"; do
    if ! "$driver" --assets "$work/assets" --data-dir "$work/data" --script "$file" >"$work/out.txt" 2>&1 ||
        grep -qE '(runtime error|Sanitizer):' "$work/out.txt"; then
        echo "$(basename "$file"):" >&2
        cat "$work/out.txt" >&2
        exit 1
    fi
    if grep -E '^error: ' "$work/data/tolvane.log"; then
        echo "$(basename "$file"): the editor logged the errors above" >&2
        exit 1
    fi
done
echo "followed: $*" | sed "s#$(dirname "$0")/##g"
