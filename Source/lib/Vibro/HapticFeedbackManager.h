#pragma once

#include "Engine/platform/HapticDevice.h"

namespace Managers {

// Gives one haptic tick: the view's own feedback first, else a short one-shot vibration.
class HapticFeedbackManager {
public:
    static constexpr long long VIBRATION_MS = 20;
    static constexpr int AMPLITUDE = 40;
    static constexpr int DEFAULT_AMPLITUDE = -1;
    static constexpr int MAX_VIBRATE_ATTEMPTS = 2;
    // The first system level whose vibrator takes effect objects.
    static constexpr int EFFECTS_SDK_INT = 26;

    // Takes the device once, for the life of the manager.
    HapticFeedbackManager();

    // True when a tick or a vibration was given.
    bool Execute();

private:
    bool TryExecute();

    engine::HapticDevice* activity;
};

}  // namespace Managers
