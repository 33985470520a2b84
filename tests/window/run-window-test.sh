#!/bin/sh
# Runs the game in a real window under Xvfb, then checks its screenshot with a checker program.
# Usage: run-window-test.sh GAME CHECKER WORKDIR [extra game options...]
# Exits 77 (skipped) when xvfb-run is not installed.
set -u
game=$1 checker=$2 work=$3
shift 3
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed (scripts/setup.sh installs it): skipping the window test"
    exit 77
fi
rm -rf "$work" && mkdir -p "$work"
shot="$work/frame-120.png"
# In sanitizer builds the window's system libraries (D-Bus, the GL driver) keep a few allocations
# at exit that LeakSanitizer cannot attribute; leaks of our own code are caught by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Nothing leaves the machine: the cross-promotion asks a closed local port.
OFFLINE_MANIFEST=http://127.0.0.1:9/manifest.json
xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 120 --seed 1 --data-dir "$work/data" \
    --screenshot-at "120:$shot" --promo-manifest "$OFFLINE_MANIFEST" "$@"
status=$?
if [ $status -ne 0 ]; then
    echo "the game exited with $status"
    exit 1
fi
if [ ! -s "$shot" ]; then
    echo "no screenshot at $shot (did the window open?)"
    exit 1
fi
exec "$checker" "$shot"
