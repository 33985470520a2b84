#pragma once

namespace Managers {

// The haptic tick that confirms a player's action, switched off by the vibration setting.
class VibrationManager {
public:
    // Written by the settings panel's vibration toggle (stored setting "vibration", default on).
    static inline bool IsVibrationEnable = true;

    // One haptic pulse when vibration is on; nothing otherwise.
    static void HapticVibrate();
};

}  // namespace Managers
