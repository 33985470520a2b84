#pragma once

// The one engine service springs read: the scaled game clock, for start delays.
class SpringClock {
public:
    // Seconds of scaled time since start; 0 before the application runs (springs of the very first
    // saved game are built at static initialisation).
    static float GameTime();
};
