#pragma once

#include <chrono>

#include "Engine/platform/HapticDevice.h"

namespace Managers {

// The activity's view as the haptics reach it: asks it, on the UI thread, for its built-in feedback.
class View {
public:
    static constexpr const char* ANDROID_R_CONTENT = "content";
    // The longest the game thread waits for the UI thread's answer.
    static constexpr std::chrono::milliseconds FEEDBACK_WAIT{250};

    // True only when the view accepted the feedback within the wait. A null activity means the
    // current one. Never throws.
    static bool HapticFeedback(int hapticConstant, engine::HapticDevice* activity);
};

}  // namespace Managers
