#!/usr/bin/env bash
# Random play over the three host files and both editions at once: stray touches, drags, the back key
# and the focus lost and regained, a total of FRAMES split among the six runs, each with its own seed and
# data folder. Any error that the game logs, a sanitizer's report, a crash or a stall fails it; so does
# a save that is damaged or that the next start does not take up. HOST... narrows the host files (with
# the frames split among their runs alone).
#   random_play.sh AUTOPLAY FRAMES [SEED [HOST...]]
set -uo pipefail
autoplay=$1
total=$2
seed=${3:-1}
shift $(($# < 3 ? $# : 3))
hosts=(default full offline)
[ $# -eq 0 ] || hosts=("$@")
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=$((${#hosts[@]} * 2))
frames=$(((total + count - 1) / count))

runs=()
for host in "${hosts[@]}"; do
    for edition in china global; do
        run=$host-$edition
        runs+=("$run")
        mkdir -p "$work/$run"
        "$autoplay" --assets "$assets" --data-dir "$work/$run/data" --host "$assets/hosts/$host.json" \
            --edition "$edition" --player random --frames "$frames" --seed "$seed" \
            >"$work/$run/out.txt" 2>"$work/$run/err.txt" &
        echo $! >"$work/$run/pid"
        seed=$((seed + 1))
    done
done

stored_level() {
    sqlite3 "$1/preferences.db" "SELECT value FROM preferences WHERE key = 'PlayerState'" 2>/dev/null |
        sed -n 's/.*"Level":\([0-9]*\).*/\1/p'
}

failed=0
fail() {
    echo "$1: $2" >&2
    tail -20 "$work/$1/err.txt" >&2
    failed=1
}
for run in "${runs[@]}"; do
    data=$work/$run/data
    if ! wait "$(cat "$work/$run/pid")"; then
        fail "$run" "the random player's run failed"
        continue
    fi
    if grep -qE '(runtime error|Sanitizer)' "$work/$run/err.txt"; then
        fail "$run" "a sanitizer reported"
        continue
    fi
    if grep -E '^error: ' "$data/tolvane.log" >&2; then
        fail "$run" "the game logged the errors above"
        continue
    fi
    if [ ! -e "$data/preferences.db" ]; then
        fail "$run" "nothing was saved"
        continue
    fi
    if [ "$(sqlite3 "$data/preferences.db" 'PRAGMA integrity_check')" != ok ]; then
        fail "$run" "the save is damaged"
        continue
    fi
    # The next start takes the save up as it stands, with no complaint, and plays on from its level.
    level=$(stored_level "$data")
    if ! "$autoplay" --assets "$assets" --data-dir "$data" --levels 1 >"$work/$run/next.txt" 2>&1; then
        fail "$run" "the next start failed: $(tail -3 "$work/$run/next.txt")"
        continue
    fi
    if grep -E '^(error|warning): ' "$data/tolvane.log" | grep -v 'no sound' >&2; then
        fail "$run" "the next start logged the problems above"
        continue
    fi
    if ! grep -q "^{\"level\":${level:-0}," "$work/$run/next.txt"; then
        fail "$run" "the save stood at level ${level:-0}, but the next start played: $(head -1 "$work/$run/next.txt")"
        continue
    fi
    echo "$run: $frames frames, the save at level ${level:-0} taken up by the next start"
done
exit $failed
