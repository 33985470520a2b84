#!/bin/sh
# The settings come back after a restart: a first run opens the settings with Escape, steps the
# language and drags the sound-effects slider; a second run must apply both at its start.
#
#     run-screens-settings-test.sh GAME WORKDIR
set -eu
game=$1 work=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

# Positions in a 1280x720 window: the language's next arrow, then a quarter along the slider.
cat >"$work/first.txt" <<'SCRIPT'
20 key Escape
30 move 903 163
31 down 903 163
33 up 903 163
45 move 500 245
46 down 500 245
48 up 500 245
60 key Escape
SCRIPT
xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 80 --seed 1 --data-dir "$work/data" \
    --input-script "$work/first.txt" >"$work/first.log" 2>&1
grep -q '"locale_str"' "$work/data/prefs.json" || { echo "no language stored"; cat "$work/data/prefs.json"; exit 1; }

xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 40 --seed 1 --data-dir "$work/data" \
    --screenshot-at 38:"$work/second.png" >"$work/second.log" 2>&1
line=$(grep 'Settings applied' "$work/second.log" | tail -1)
echo "$line"
case $line in
*"locale en,"*) echo "the language did not come back"; exit 1 ;;
*"locale none,"*) echo "no language selected"; exit 1 ;;
esac
case $line in
*"sound effects 50%"*) echo "the volume did not come back"; exit 1 ;;
*"sound effects "*) ;;
*) echo "no settings line"; exit 1 ;;
esac
