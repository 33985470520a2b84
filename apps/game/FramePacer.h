#pragma once

#include <chrono>

// Keeps a loop to a target frame rate by sleeping until each frame's deadline, so that a window
// without vsync (Xvfb) never spins a core. A frame that runs late starts the schedule afresh
// rather than rushing the next ones to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond);

    // Changes the target from the next frame on.
    void SetFramesPerSecond(int framesPerSecond);

    // Sleeps until the next frame is due; returns the seconds since the last call.
    float Wait();

private:
    Clock::duration period;
    Clock::time_point deadline;
    Clock::time_point last;
};
