#!/usr/bin/env bash
# Runs a fuzzer on its seeds: with libFuzzer (the sanitizer build) for the given seconds, growing a
# corpus from the seeds; otherwise the seeds are replayed once. The seeds are the shipped files that
# the fuzzer's input stands for, and tests/fuzz/seeds/NAME, which also keeps any input that once found
# a fault.
#   run.sh fuzz|replay FUZZER SECONDS
set -euo pipefail
export SDL_AUDIODRIVER=dummy
mode=$1
fuzzer=$2
seconds=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
name=$(basename "$fuzzer")
name=${name%_fuzz}
seeds=$(mktemp -d)
corpus=$(mktemp -d)
trap 'rm -rf "$seeds" "$corpus"' EXIT
case $name in
levels_database) cp "$root/assets/levels.json" "$seeds/" ;;
settings)
    for file in "$root"/assets/settings/*.json; do
        { basename "$file" .json; cat "$file"; } >"$seeds/$(basename "$file")"
    done
    ;;
esac
[ -d "$root/tests/fuzz/seeds/$name" ] && cp "$root/tests/fuzz/seeds/$name"/* "$seeds/"
if [ "$mode" = fuzz ]; then
    exec "$fuzzer" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
        "$corpus" "$seeds"
fi
exec "$fuzzer" "$seeds"
