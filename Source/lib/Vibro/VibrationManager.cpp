/*
 * Passes a haptic pulse on to AndroidManager only while the vibration setting is on.
 */
#include "Source/lib/Vibro/VibrationManager.h"

#include "Source/lib/Vibro/AndroidManager.h"

namespace Managers {

void VibrationManager::HapticVibrate() {
    if (IsVibrationEnable) AndroidManager::HapticFeedbackCall();
}

}  // namespace Managers
