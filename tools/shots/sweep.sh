#!/usr/bin/env bash
# Takes a picture of every screen, popup, camera and theme, in Chinese, English and Russian at 9:16,
# 9:21 and 3:4, and a strip of frames of every character clip, then lays each set out on a contact
# sheet and lists them all in OUT/index.html.
#   tools/shots/sweep.sh OUT [BUILD]      (BUILD defaults to build/release; SWEEP_JOBS runs at once, 2)
set -euo pipefail
out=$(realpath -m "${1:?usage: sweep.sh OUT [BUILD]}")
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(realpath "${2:-$root/build/release}")/bin
jobs=${SWEEP_JOBS:-2}
assets=$root/assets
mkdir -p "$out"
rm -rf "${out:?}"/*

# One run of the automatic player into OUT/NAME: LANGUAGE SIZE NAME [autoplay options...]. The game
# takes its language from the device's locale; the Chinese edition speaks Chinese whatever it is.
run() {
    local language=$1 size=$2 name=$3
    shift 3
    local edition=global locale=en_US.UTF-8
    case $language in
    zh) edition=china locale=zh_CN.UTF-8 ;;
    ru) locale=ru_RU.UTF-8 ;;
    esac
    local data
    data=$(mktemp -d)
    if ! LC_ALL=$locale LANG=$locale "$bin/tolvane-autoplay" --assets "$assets" --data-dir "$data" \
        --edition "$edition" --size "$size" --shots "$out/$name" "$@" >"$out/$name.log" 2>&1; then
        echo "sweep: $name did not end well (see $name.log)" >&2
    fi
    rm -rf "$data"
}
export -f run
export out bin assets

{
    # Every screen and popup around the levels, in each language and shape.
    for language in zh en ru; do
        for size in 540x960 540x1260 720x960; do
            echo "$language $size screens-$language-$size --script $root/tools/shots/screens.txt"
        done
    done
    # The smallest hero, which eats nothing and loses.
    for size in 540x960 540x1260 720x960; do
        echo "en $size small-$size --player idle --levels 1"
    done
    # The largest hero, the four road themes and every camera on the way, in each language and shape.
    # A stored level plays as a regular one; the next is the big boss (4) or the gem rush (5).
    echo "zh 540x1260 level-3 --player good --start-level 3 --levels 2"
    echo "en 540x960 level-4 --player good --start-level 4 --levels 2"
    echo "zh 720x960 level-6 --player good --start-level 6 --levels 1"
    echo "ru 720x960 level-10 --player good --start-level 10 --levels 1"
    echo "en 540x1260 level-15 --player good --start-level 15 --levels 1"
} | xargs -P "$jobs" -L 1 bash -c 'run "$@"' run

# A strip of frames of every clip of the hero (whose body the mobs share), the boss and the big boss,
# drawn by the game's renderer; the models are written to a scratch folder, not into the assets.
"$bin/stickman" --out "$out/models" --assets "$assets" --shots "$out/clips" --frames 8 >"$out/clips.log" 2>&1 ||
    echo "sweep: the clip strips did not end well (see clips.log)" >&2
rm -rf "$out/models"

# A contact sheet of each folder, every picture labelled with the phase it shows.
{
    echo "<!doctype html><meta charset=utf-8><title>Sweep</title><body style='background:#222;color:#eee'>"
    for folder in "$out"/*/ "$out"/clips/*/; do
        name=$(realpath --relative-to="$out" "$folder" | tr / -)
        pictures=("$folder"*.png)
        [ -e "${pictures[0]}" ] || continue
        # A clip's strip is eight frames wide: one a row.
        columns=6
        [[ $name == clips-* ]] && columns=1
        args=()
        for picture in "${pictures[@]}"; do
            frame=$(basename "$picture" .png)
            phase=$(grep -m1 "^$frame " "$folder/phases.txt" 2>/dev/null | cut -d' ' -f2- | cut -c1-40 || true)
            args+=(-label "$frame $phase" "$picture")
        done
        montage "${args[@]}" -tile "${columns}x" -geometry "$((columns == 1 ? 1440 : 240))x+6+6" -pointsize 10 -depth 8 \
            -background '#222' -fill '#eee' "$out/$name-sheet.png" 2>/dev/null || echo "sweep: no contact sheet of $name" >&2
        echo "<h2>$name</h2><a href='$name-sheet.png'><img src='$name-sheet.png' width=1200></a>"
    done
    echo "</body>"
} >"$out/index.html"
echo "sweep: $(find "$out" -name '*.png' -not -name '*-sheet.png' | wc -l) pictures, see $out/index.html"
