/*
 * Sleeps to a moving deadline and measures the real time between calls, which the caller can use
 * as the frame's delta.
 */
#include "apps/game/FramePacer.h"

#include <algorithm>
#include <thread>

namespace {

FramePacer::Clock::duration PeriodOf(int framesPerSecond) {
    // A rate of zero or less counts as 1, avoiding a division by zero.
    return std::chrono::duration_cast<FramePacer::Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1)));
}

}  // namespace

FramePacer::FramePacer(int framesPerSecond)
    : period(PeriodOf(framesPerSecond)), deadline(Clock::now() + period), last(Clock::now()) {}

void FramePacer::SetFramesPerSecond(int framesPerSecond) { period = PeriodOf(framesPerSecond); }

float FramePacer::Wait() {
    Clock::time_point now = Clock::now();
    if (now < deadline) {
        std::this_thread::sleep_until(deadline);
        now = Clock::now();
    }
    deadline += period;
    // With a 16 ms period, waking 1 ms late leaves 15 ms; waking 20 ms late restarts at a full 16
    // ms.
    if (deadline < now) deadline = now + period;
    const float elapsed = std::chrono::duration<float>(now - last).count();
    last = now;
    return elapsed;
}
