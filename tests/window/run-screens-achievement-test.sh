#!/bin/sh
# An achievement tier is claimed in the real window: from a prepared save with a complete tier, a
# press on the trophies button and one on claim-all must leave the tier claimed in the saved game.
#
#     run-screens-achievement-test.sh GAME SAVE_MAKER SAVETOOL WORKDIR
set -eu
game=$1 maker=$2 savetool=$3 work=$4
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
"$maker" "$work/data"

# The trophies button in the bottom-left menu, then the panel's claim-all button.
cat >"$work/script.txt" <<'SCRIPT'
20 move 221 635
21 down 221 635
23 up 221 635
40 move 733 619
41 down 733 619
43 up 733 619
SCRIPT
xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 70 --seed 1 --data-dir "$work/data" \
    --input-script "$work/script.txt" --screenshot-at 60:"$work/claimed.png" >"$work/log.txt" 2>&1
"$savetool" dump "$work/data/saves/1.save" >"$work/save.json"
# The hand-flip ladder (objective 1): one tier claimed by the single press.
ladder=$(sed -n '/"achievementsByObjective"/,/}/p' "$work/save.json" | grep -A3 '"1": {')
echo "$ladder" | grep -q '"claimedTiers": 1' || { echo "the tier was not claimed: $ladder"; exit 1; }
