#!/bin/bash
# A person taps the horn in the real window, from a save where the props pay: the coins it blows
# into the jar must reach the balance exactly, and the accepted quest must count the blow.
#
#     WindowPropTapTest.sh GAME SAVETOOL FIXTURE WORKDIR
set -euo pipefail
game=$1 savetool=$2 fixture=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
"$fixture" "$work/data" >/dev/null

# The horn's tube lies at the left margin, below the middle of a 1280x720 window. A second tap
# while it still sounds must change nothing.
cat >"$work/taps.txt" <<TAPS
40 move 235 478
41 down 235 478
43 up 235 478
50 down 235 478
52 up 235 478
TAPS

xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 330 --seed 3 --data-dir "$work/data" \
    --input-script "$work/taps.txt" --screenshot-at 48:"$work/horn.png" >"$work/log.txt" 2>&1

"$savetool" dump "$work/data/saves/1.save" >"$work/save.json"
coins=$(grep -A1 '"currencies"' "$work/save.json" | sed -nE 's/.*"Coins": "([^"]+)".*/\1/p')
# One blow at payout level 1: 10000 x 1 x 0.1 in single precision, 1000.0000149011612 coins.
want="10000000149011612E-13"
[[ $coins == "$want" ]] || { echo "the horn paid $coins coins, not $want"; exit 1; }
progress=$(sed -n '/"quests"/,$p' "$work/save.json" | sed -nE 's/.*"progress": ([0-9.e+-]+).*/\1/p' | head -1)
[[ $progress == "1" || $progress == "1.0" ]] || { echo "the quest counted $progress horn blows, not 1"; exit 1; }
echo "one horn blow paid $coins coins and counted once toward the quest"
