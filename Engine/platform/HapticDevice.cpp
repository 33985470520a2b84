#include "Engine/platform/HapticDevice.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

namespace engine {

HapticDevice& HapticDevice::Current() {
    static HapticDevice device;
    return device;
}

void HapticDevice::Reset() { Current() = HapticDevice(); }

bool HapticDevice::PerformHapticFeedback(int hapticConstant) {
    ++feedbackRequests;
    lastHapticConstant = hapticConstant;
    spdlog::debug("Haptic feedback {} {}", hapticConstant, viewAcceptsFeedback ? "given" : "declined");
    return viewAcceptsFeedback;
}

bool HapticDevice::HasVibrator() const {
    if (hasVibratorThrows) throw std::runtime_error("hasVibrator is not available");
    return hasVibrator;
}

void HapticDevice::Vibrate(std::int64_t milliseconds, int amplitude) {
    if (failingVibrateCalls > 0) {
        --failingVibrateCalls;
        throw std::runtime_error("vibrator refused the call");
    }
    ++vibrations;
    lastVibrationMs = milliseconds;
    lastAmplitude = amplitude;
}

void HapticDevice::VibrateWithoutEffect(std::int64_t milliseconds) { Vibrate(milliseconds, -2); }

}  // namespace engine
