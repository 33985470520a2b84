#!/bin/bash
# One expedition end to end in the real window: from a save whose explore expedition comes back a
# second after the start, a person taps the hand row's expedition button, taps the chest open, picks
# the first card and takes it. The save must then hold the deck with that card added.
#
#     WindowExpeditionTest.sh GAME SAVE_MAKER SAVETOOL WORKDIR
set -euo pipefail
game=$1 maker=$2 savetool=$3 work=$4
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed (scripts/setup.sh installs it): skipping the window test"
    exit 77
fi
if ! command -v python3 >/dev/null 2>&1; then
    echo "python3 reads the save's dump here and is not installed: skipping the window test"
    exit 77
fi
rm -rf "$work" && mkdir -p "$work"
before=$("$maker" "$work/data")

# Window pixels of a 1280x720 window with the save's one hand: the row's expedition button, the
# chest in the picker, the picker's first card and its take button.
tap() { echo "$1 move $2 $3"; echo "$(($1 + 1)) down $2 $3"; echo "$(($1 + 3)) up $2 $3"; }
{
    tap 100 450 362
    for frame in 130 145 160 175; do tap "$frame" 640 493; done
    tap 260 223 210
    tap 290 773 613
} >"$work/script.txt"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 340 --seed 1 --data-dir "$work/data" \
    --input-script "$work/script.txt" --screenshot-at 120:"$work/button.png" --screenshot-at 250:"$work/picker.png" \
    --promo-manifest http://127.0.0.1:9/manifest.json >"$work/log.txt" 2>&1

"$savetool" dump "$work/data/saves/1.save" >"$work/save.json"
after=$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["hands"][0]["deck"]))' "$work/save.json")
[[ $after == $((before + 1)) ]] || { echo "the deck holds $after cards after the claim, expected $((before + 1))"; exit 1; }
awaiting=$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["hands"][0]["expeditions"][0]["expeditionResults"]))' "$work/save.json" 2>/dev/null || echo "?")
[[ $awaiting == 0 ]] || { echo "the expedition still offers $awaiting cards after the claim"; exit 1; }
echo "the claimed expedition grew the deck from $before to $after cards"
