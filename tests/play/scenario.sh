#!/usr/bin/env bash
# Follows a scenario of touches and checks: each file in turn is one start of the game, on the same
# stored data, so a later file finds what an earlier one left after a restart. A first line
# "# args: ..." gives the automatic player's options for that start; {assets} in them is the game's
# assets folder.
#   scenario.sh AUTOPLAY FILE...
set -euo pipefail
autoplay=$1
shift
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for file in "$@"; do
    args=$(sed -n '1s/^# args://p' "$file")
    args=${args//\{assets\}/$assets}
    # shellcheck disable=SC2086
    if ! "$autoplay" --assets "$assets" --data-dir "$data" --script "$file" $args >"$data/out.txt" 2>&1; then
        echo "$(basename "$file"):" >&2
        cat "$data/out.txt" >&2
        exit 1
    fi
done
