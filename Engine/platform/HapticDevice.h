#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The stand-in for the phone's haptics: the view's built-in feedback and the vibrator service.
// There is no phone here, so each call answers from these settings and is counted; tests set them
// to play a device that declines, lacks a vibrator or fails. Game thread only.
class HapticDevice {
public:
    // How the device answers.
    bool viewAcceptsFeedback = true;
    bool hasVibratorService = true;
    bool hasVibrator = true;
    bool hasVibratorThrows = false;
    bool hasAmplitudeControl = true;
    int sdkInt = 33;
    // How many of the next vibrate calls throw.
    int failingVibrateCalls = 0;

    // What was asked of it.
    int feedbackRequests = 0;
    int lastHapticConstant = -1;
    int vibrations = 0;
    std::int64_t lastVibrationMs = 0;
    // -1 is the default amplitude; -2 marks a vibration made without an effect (old systems).
    int lastAmplitude = -2;

    // The one device of the process.
    static HapticDevice& Current();
    // Back to a device that accepts every request, with nothing counted.
    static void Reset();

    // The view's feedback: true when it was given.
    bool PerformHapticFeedback(int hapticConstant);
    // Throws std::runtime_error when hasVibratorThrows is set.
    bool HasVibrator() const;
    // A one-shot vibration; throws std::runtime_error while failingVibrateCalls is above 0.
    void Vibrate(std::int64_t milliseconds, int amplitude);
    void VibrateWithoutEffect(std::int64_t milliseconds);
};

}  // namespace engine
