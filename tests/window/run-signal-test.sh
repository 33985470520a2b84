#!/bin/sh
# Stops a running game with SIGTERM and checks that it quit through the quit save: exit code 0
# and the save file written. Usage: run-signal-test.sh GAME WORKDIR [--headless]
# The windowed run needs xvfb-run and exits 77 (skipped) when that is not installed.
set -u
# In sanitizer builds the window's system libraries (D-Bus, the GL driver) keep a few allocations
# at exit that LeakSanitizer cannot attribute; leaks of our own code are caught by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Nothing leaves the machine: the cross-promotion asks a closed local port.
game=$1 work=$2
mode=${3:-}
rm -rf "$work" && mkdir -p "$work"
# The stop comes once the game scene is up (its settings applied), however slowly a loaded machine starts it.
stop_when_up='"$0" --seed 1 --data-dir "$1/data" --promo-manifest http://127.0.0.1:9/manifest.json $2 >"$1/log.txt" 2>&1 & pid=$!
i=0; while ! grep -q "Settings applied" "$1/log.txt" 2>/dev/null && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
sleep 0.5; kill -TERM $pid; wait $pid; echo $? > "$1/status"'
if [ "$mode" = "--headless" ]; then
    sh -c "$stop_when_up" "$game" "$work" --headless
else
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "xvfb-run is not installed (scripts/setup.sh installs it): skipping the window test"
        exit 77
    fi
    xvfb-run -a -s '-screen 0 1280x720x24' sh -c "$stop_when_up" "$game" "$work" ""
fi
status=$(cat "$work/status" 2>/dev/null || echo missing)
if [ "$status" != 0 ]; then
    echo "the game exited with $status after SIGTERM"
    cat "$work/log.txt"
    exit 1
fi
if [ ! -s "$work/data/saves/1.save" ]; then
    echo "no save written on quit"
    cat "$work/log.txt"
    exit 1
fi
echo "quit through the quit save on SIGTERM"
