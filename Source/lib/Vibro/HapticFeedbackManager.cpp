/*
 * Gives a haptic tick by asking the view first and, if that reports false, driving the vibrator
 * directly. The fallback runs only when the device has a vibrator service and does not deny having
 * a vibrator. Execute turns a standard exception from any step into a warning and false.
 */
#include "Source/lib/Vibro/HapticFeedbackManager.h"

#include <exception>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "Source/lib/Vibro/HapticFeedbackConstants.h"
#include "Source/lib/Vibro/View.h"

namespace Managers {

HapticFeedbackManager::HapticFeedbackManager() : activity(&engine::HapticDevice::Current()) {}

bool HapticFeedbackManager::Execute() {
    try {
        return TryExecute();
    } catch (const std::exception& e) {
        spdlog::warn("Haptic execute outer failure: {}", e.what());
        return false;
    }
}

bool HapticFeedbackManager::TryExecute() {
    if (View::HapticFeedback(static_cast<int>(HapticFeedbackConstants::CLOCK_TICK), activity)) return true;
    if (!activity->hasVibratorService) {
        spdlog::warn("Vibrator service is null");
        return false;
    }
    // Starts true so that a query that throws falls through to the vibration; only a definite no
    // ends here.
    bool hasVibrator = true;
    try {
        hasVibrator = activity->HasVibrator();
    } catch (const std::exception&) {
        // A device that cannot answer may still vibrate.
    }
    if (!hasVibrator) {
        spdlog::warn("Device reports no vibrator");
        return false;
    }
    const int sdkInt = activity->sdkInt;
    bool amplitudeControl = false;
    try {
        amplitudeControl = activity->HasAmplitudeControl();
    } catch (const std::exception&) {
        // Without an answer the vibration takes the default amplitude.
    }
    // Only an exception leads to another pass, which follows at once; a call that returns normally
    // counts as success.
    for (int attempt = 1; attempt <= MAX_VIBRATE_ATTEMPTS; ++attempt) {
        try {
            // At level 26 and up the amplitude is passed too, 40 with amplitude control and -1
            // without; below that, only the 20 ms duration.
            if (sdkInt >= EFFECTS_SDK_INT)
                activity->Vibrate(VIBRATION_MS, amplitudeControl ? AMPLITUDE : DEFAULT_AMPLITUDE);
            else
                activity->VibrateWithoutEffect(VIBRATION_MS);
            return true;
        } catch (const std::exception& e) {
            spdlog::warn("Vibrator call attempt {} failed: {}", attempt, e.what());
        }
    }
    spdlog::warn("Vibrator calls exhausted — may be HAL/driver issue on device");
    return false;
}

}  // namespace Managers
