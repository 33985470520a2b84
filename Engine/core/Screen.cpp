#include "Engine/core/Screen.h"

namespace engine {

void Screen::SetResolutions(std::vector<Resolution> value) {
    // A display that reports nothing keeps the default mode, so callers always find one.
    if (value.empty()) value.push_back({1280, 720, 60, 1});
    resolutions = std::move(value);
}

void Screen::Reset() {
    sleepTimeout = SleepTimeout::SystemSetting;
    fullScreen = false;
    resolutions = {{1280, 720, 60, 1}};
}

}  // namespace engine
