#pragma once

#include <vector>

namespace engine {

// The screen as the game sees and sets it: whether it may dim and sleep, full-screen or windowed,
// and the display's resolutions with their refresh rates. The game sets what it wants; the window
// back end applies it each frame and reports the display. Headless, the values are only kept.
// Game thread only.
class Screen {
public:
    enum class SleepTimeout { SystemSetting, NeverSleep };

    struct Resolution {
        int width = 0;
        int height = 0;
        // The refresh rate as a fraction, numerator / denominator hertz.
        unsigned refreshRateNumerator = 60;
        unsigned refreshRateDenominator = 1;
    };

    static SleepTimeout GetSleepTimeout() { return sleepTimeout; }
    static void SetSleepTimeout(SleepTimeout value) { sleepTimeout = value; }

    static bool IsFullScreen() { return fullScreen; }
    static void SetFullScreen(bool value) { fullScreen = value; }

    // The display's modes; one 1280x720 mode at 60 Hz until a window reports them.
    static const std::vector<Resolution>& GetResolutions() { return resolutions; }
    static void SetResolutions(std::vector<Resolution> value);

    // Back to the state of a new process.
    static void Reset();

private:
    static inline SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
    static inline bool fullScreen = false;
    static inline std::vector<Resolution> resolutions{{1280, 720, 60, 1}};
};

}  // namespace engine
