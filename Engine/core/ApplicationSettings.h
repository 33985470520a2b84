#pragma once

#include <string>

namespace engine {

// The application's own settings: the frame rate the window aims for, the graphics quality level
// and the version string shown to the player. Quitting is Application::Quit. Game thread only.
class ApplicationSettings {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;
    static constexpr int QUALITY_LEVELS = 3;
    static constexpr const char* VERSION = "1.0.0";

    // Frames a second the window keeps to where there is no vsync; 0 or less means the default
    // (60), and a very large value lets it run as fast as it can.
    static int GetTargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int value) { targetFrameRate = value; }
    static int EffectiveFrameRate() { return targetFrameRate > 0 ? targetFrameRate : DEFAULT_FRAME_RATE; }

    // 0 low, 1 medium, 2 high; out-of-range levels are clamped.
    static int GetQualityLevel() { return qualityLevel; }
    static void SetQualityLevel(int value);

    static std::string GetVersion() { return VERSION; }

    // Back to the state of a new process.
    static void Reset();

private:
    static inline int targetFrameRate = -1;
    static inline int qualityLevel = QUALITY_LEVELS - 1;
};

}  // namespace engine
