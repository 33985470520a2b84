#!/bin/bash
# A person taps the first hand row in the real window, several times: the coins must rise by exactly
# the sum of the flips' payouts (the log's balance, the save's balance and the save's recorded
# results agree), and the screenshot must show the cards face up.
#
#     WindowTapsPayTest.sh GAME SAVETOOL PROBE WORKDIR
set -euo pipefail
game=$1 savetool=$2 probe=$3 work=$4
rm -rf "$work" && mkdir -p "$work"

# The first row's card lies at the middle of a 1280x720 window while the game has one hand.
taps=4
: >"$work/taps.txt"
for ((i = 0; i < taps; i++)); do
    frame=$((60 + i * 90))
    echo "$frame move 640 410" >>"$work/taps.txt"
    echo "$((frame + 1)) down 640 410" >>"$work/taps.txt"
    echo "$((frame + 3)) up 640 410" >>"$work/taps.txt"
done

xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 520 --seed 3 --data-dir "$work/data" \
    --input-script "$work/taps.txt" --screenshot-at 40:"$work/before.png" --screenshot-at 500:"$work/board.png" >"$work/log.txt" 2>&1

# "Play time ...: C coins, E earned in all, H hands, F flips recorded", the last one at quitting.
line=$(grep 'flips recorded' "$work/log.txt" | tail -1)
read -r coins earned flips < <(sed -E 's/.*: ([0-9.]+) coins, ([0-9.]+) earned in all, [0-9]+ hands, ([0-9]+) flips recorded.*/\1 \2 \3/' <<<"$line")
[[ $flips == "$taps" ]] || { echo "expected $taps flips, the log says: $line"; exit 1; }
[[ $coins == "$earned" ]] || { echo "coins and earnings differ: $line"; exit 1; }

# Amounts in the save read MANTISSA E EXPONENT ("275E-1" is 27.5).
amount() { awk -v a="$1" 'BEGIN { split(a, p, "E"); printf "%.6f", p[1] * 10 ^ p[2] }'; }
"$savetool" dump "$work/data/saves/1.save" >"$work/save.json"
saved=$(grep -A1 '"currencies"' "$work/save.json" | sed -nE 's/.*"Coins": "([^"]+)".*/\1/p')
sum=0
# Only the hand's own results: the best hands repeat some of them.
for score in $(sed -n '/"latestResults": {/,/"totalScore"/p' "$work/save.json" | sed -nE 's/.*"score": "([^"]+)".*/\1/p'); do
    sum=$(awk -v s="$sum" -v a="$(amount "$score")" 'BEGIN { printf "%.6f", s + a }')
done
same() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; exit !(d < 1e-6 && d > -1e-6) }'; }
# The log shows whole coins; the save keeps every fraction, and must hold the payouts exactly.
whole=$(awk -v a="$(amount "$saved")" 'BEGIN { printf "%d", int(a) }')
[[ $whole == "$coins" ]] || { echo "the save holds $saved coins, the log $coins"; exit 1; }
same "$sum" "$(amount "$saved")" || { echo "the payouts add up to $sum, the balance is $saved"; exit 1; }

# Before the first tap the dealt card shows its back; after the taps, its face.
# The face is a warm near-white; the back is deep red and gold, the table brown.
cream() { "$probe" "$1" 618 378 44 64 --above 190 180 150; }
back=$(cream "$work/before.png")
awk -v f="$back" 'BEGIN { exit !(f < 0.2) }' || { echo "the card does not lie face down before the taps (cream share $back)"; exit 1; }
face=$(cream "$work/board.png")
awk -v f="$face" 'BEGIN { exit !(f > 0.35) }' || { echo "the card does not lie face up (cream share $face)"; exit 1; }
echo "$taps taps paid $saved coins exactly; the card lies face up (cream share $face)"
