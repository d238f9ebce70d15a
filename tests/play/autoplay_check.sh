#!/usr/bin/env bash
# Plays with the automatic player and checks what its attempts came to.
#   autoplay_check.sh PROGRAM EXPECT [autoplay options...]
# EXPECT is "won" (every attempt won), "lost" (an attempt before the last was lost, so the game went on after a loss) or
# "ran" (the run ended well, whatever the attempts came to).
set -euo pipefail
program=$1
expect=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

lines=$("$program" --data-dir "$data" "$@")
echo "$lines"
attempts=$(grep -c '"result"' <<<"$lines" || true)
wins=$(grep -c '"result":"won"' <<<"$lines" || true)
case $expect in
won) [ "$attempts" -gt 0 ] && [ "$wins" -eq "$attempts" ] ;;
lost) grep '"result"' <<<"$lines" | head -n -1 | grep -qv '"result":"won"' ;;
ran) true ;;
esac || {
    echo "expected $expect, got $wins won of $attempts" >&2
    exit 1
}
