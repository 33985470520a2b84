#!/bin/sh
# The promotion in the real window under Xvfb, against a local promotion site: the promo button's
# strip shows the pictures, a click opens the panel of cards, and a second run shows the cards'
# pictures from the disk cache while the site no longer serves them.
# Usage: run-promo-window-test.sh GAME SITE_SERVER CHECK OUT_DIR
set -eu
game=$1 site=$2 check=$3 out=$4
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed; skipping"; exit 77; }
rm -rf "$out"
mkdir -p "$out"
"$site" "$out/url" "$out/no-pictures" &
site_pid=$!
trap 'kill $site_pid 2>/dev/null || true' EXIT INT TERM
i=0
while [ ! -s "$out/url" ]; do
  i=$((i + 1))
  [ $i -gt 100 ] && { echo "the promotion site did not start"; exit 1; }
  sleep 0.1
done
url=$(cat "$out/url")
# The promo button's centre on a 1280x720 window, from the top-left.
printf '150 move 128 139\n152 down 128 139\n154 up 128 139\n' > "$out/click.txt"
run() {
  xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 240 --seed 1 --data-dir "$out/data" \
    --promo-manifest "$url/manifest.json" --promo-stats-host "$url" --input-script "$out/click.txt" "$@"
}
run --screenshot-at 140:"$out/strip.png" --screenshot-at 230:"$out/panel.png" > "$out/first.log" 2>&1
"$check" strip "$out/strip.png"
"$check" panel "$out/panel.png"
touch "$out/no-pictures"
run --screenshot-at 230:"$out/cached.png" > "$out/second.log" 2>&1
"$check" panel "$out/cached.png"
if grep -q "Image Error" "$out/second.log"; then echo "the second run downloaded pictures"; exit 1; fi
