#!/bin/bash
# A person with 1,000 coins opens the global upgrade tree from the bottom bar, taps the tap-bonus
# button at the top of the tree and buys its three levels from its tooltip, one tap each: the save
# must hold the level and the coins left, and the screenshot must show the open tree with the line
# to auto flip, which needs all three, turned white.
#
#     WindowUpgradeTreeTest.sh GAME SAVETOOL SAVE_WRITER PROBE WORKDIR
set -euo pipefail
game=$1 savetool=$2 writer=$3 probe=$4 work=$5
rm -rf "$work" && mkdir -p "$work"
"$writer" "$work/data" 1000

# Points in a 1280x720 window, from the top-left: the "Upgrades" bar button, the tap-bonus button
# (the tree's layout is the same on every run) and its tooltip's action button.
cat >"$work/input.txt" <<'SCRIPT'
40 move 404 682
41 down 404 682
43 up 404 682
70 move 953 242
71 down 953 242
73 up 953 242
100 move 944 421
101 down 944 421
103 up 944 421
110 down 944 421
112 up 944 421
120 down 944 421
122 up 944 421
SCRIPT

xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 150 --seed 3 --data-dir "$work/data" \
    --input-script "$work/input.txt" --screenshot-at 140:"$work/tree.png" >"$work/log.txt" 2>&1

"$savetool" dump "$work/data/saves/1.save" >"$work/save.json"
# The levels cost 50, 75 and 112.5 coins. Upgrade levels are saved under the keys' numbers; the tap bonus is 2.
level=$(sed -n '/"globalUpgrades": {/,/^  }/p' "$work/save.json" | sed -nE 's/.*"2": ([0-9]+).*/\1/p')
[[ $level == 3 ]] || { echo "the save's tap bonus level is '${level}', not 3"; exit 1; }
coins=$(grep -A1 '"currencies"' "$work/save.json" | sed -nE 's/.*"Coins": "([^"]+)".*/\1/p')
[[ $coins == "7625E-1" ]] || { echo "the save holds $coins coins, not 762.5"; exit 1; }

# The tree's board fills the panel; the line from auto flip up to the tap bonus is white now.
board=$("$probe" "$work/tree.png" 700 150 180 40 87 74 122 12)
awk -v b="$board" 'BEGIN { exit !(b > 0.8) }' || { echo "the tree panel is not open (board share $board)"; exit 1; }
line=$("$probe" "$work/tree.png" 585 312 30 30 255 255 255 40)
awk -v l="$line" 'BEGIN { exit !(l > 0.03) }' || { echo "the met requirement's line is not white (share $line)"; exit 1; }
echo "bought tap bonus level $level from the tree; $coins coins left; board $board, white line $line"
