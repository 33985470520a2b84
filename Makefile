# The two set-up commands: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
FRAMES ?= 36000
AUTO_TAP ?= 4

.PHONY: setup build play test asan-test bench-smoke fuzz-smoke ci

setup:
	@bash scripts/setup.sh

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

# With a display the game opens its window and the player plays. Without one it runs headless:
# FRAMES frames of simulated time (ten minutes by default), tapping every hand AUTO_TAP times a
# second; the log shows the coins once a minute of play.
play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./build/apps/game/game; \
	else ./build/apps/game/game --frames $(FRAMES) --auto-tap $(AUTO_TAP); fi

test: build
	ctest --preset default -j $(JOBS)

asan-test: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# One short pass of every benchmark, so they keep building and running.
bench-smoke: build
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.001 || exit 1; done

fuzz-smoke: setup
	@bash scripts/fuzz-smoke.sh

ci: test asan-test bench-smoke fuzz-smoke
