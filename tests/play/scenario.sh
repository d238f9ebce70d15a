#!/usr/bin/env bash
# Follows a scenario of touches and checks: each file in turn is one start of the game, on the same
# stored data, so a later file finds what an earlier one left after a restart. A first line
# "# args: ..." gives the automatic player's options for that start.
#   scenario.sh AUTOPLAY FILE...
set -euo pipefail
autoplay=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for file in "$@"; do
    args=$(sed -n '1s/^# args://p' "$file")
    # shellcheck disable=SC2086
    if ! "$autoplay" --data-dir "$data" --script "$file" $args >"$data/out.txt" 2>&1; then
        echo "$(basename "$file"):" >&2
        cat "$data/out.txt" >&2
        exit 1
    fi
done
