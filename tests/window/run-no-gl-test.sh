#!/bin/sh
# Without an OpenGL 3.3 context the game must say so in one line and run headless, not crash.
# Mesa is asked to offer only OpenGL 2.1. Usage: run-no-gl-test.sh GAME WORKDIR
# Exits 77 (skipped) when xvfb-run is not installed.
set -u
# In sanitizer builds the window's system libraries (D-Bus, the GL driver) keep a few allocations
# at exit that LeakSanitizer cannot attribute; leaks of our own code are caught by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Nothing leaves the machine: the cross-promotion asks a closed local port.
game=$1 work=$2
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed (scripts/setup.sh installs it): skipping the window test"
    exit 77
fi
rm -rf "$work" && mkdir -p "$work"
MESA_GL_VERSION_OVERRIDE=2.1 xvfb-run -a -s '-screen 0 1280x720x24' "$game" --frames 30 --seed 1 \
    --data-dir "$work/data" --promo-manifest http://127.0.0.1:9/manifest.json >"$work/log.txt" 2>&1
status=$?
cat "$work/log.txt"
if [ $status -ne 0 ]; then
    echo "the game exited with $status"
    exit 1
fi
lines=$(grep -c "no OpenGL 3.3 core context.*running headless" "$work/log.txt")
if [ "$lines" -ne 1 ]; then
    echo "expected one log line about the missing OpenGL 3.3 context, found $lines"
    exit 1
fi
