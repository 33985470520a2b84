#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The stand-in for the phone's haptics: the activity's views with their built-in feedback, the
// phone's UI thread and the vibrator service. There is no phone here, so each call answers from
// these settings and is counted; tests set them to play a device that declines, lacks a window or a
// vibrator, fails, or keeps its UI thread busy. Set the answers on the game thread while no posted
// task is pending; the counters may be read at any time.
class HapticDevice {
public:
    // A view of the activity that can give haptic feedback.
    enum class ViewKind { DecorView, ContentView };

    // The platform's resource id of the activity's content view.
    static constexpr int CONTENT_VIEW_ID = 16908290;

    // How the device answers.
    bool viewAcceptsFeedback = true;
    bool viewFeedbackThrows = false;
    bool hasWindow = true;
    bool hasContentView = true;
    // How long the UI thread is busy before it runs each posted task.
    std::chrono::milliseconds uiThreadBusy{0};
    bool hasVibratorService = true;
    bool hasVibrator = true;
    bool hasVibratorThrows = false;
    bool hasAmplitudeControl = true;
    bool hasAmplitudeControlThrows = false;
    int sdkInt = 33;
    // How many of the next vibrate calls throw.
    std::atomic<int> failingVibrateCalls = 0;

    // What was asked of it.
    std::atomic<int> feedbackRequests = 0;
    std::atomic<int> lastHapticConstant = -1;
    std::atomic<int> feedbackOnContentView = 0;
    std::atomic<int> vibrations = 0;
    std::atomic<std::int64_t> lastVibrationMs = 0;
    // -1 is the default amplitude; -2 marks a vibration made without an effect (old systems).
    std::atomic<int> lastAmplitude = -2;

    // The one device of the process.
    static HapticDevice& Current();
    // Waits for the UI thread's pending tasks, then goes back to a device that accepts every
    // request, with nothing counted.
    static void Reset();
    // Blocks until every task posted so far has run.
    static void WaitForUiThread();

    // The window's decor view; none without a window.
    std::optional<ViewKind> GetDecorView() const;
    // The view of a resource id; only the content view exists here.
    std::optional<ViewKind> FindViewById(int id) const;
    // The static int field of the platform's id table named name; throws std::out_of_range for
    // any other name than "content".
    static int GetResourceId(const std::string& name);
    // Runs the task on the UI thread, after its busy time, never on the calling thread.
    void RunOnUiThread(std::function<void()> task);

    // The view's feedback, on the UI thread: true when it was given. Throws std::runtime_error
    // when viewFeedbackThrows is set.
    bool PerformHapticFeedback(ViewKind view, int hapticConstant);
    // Throws std::runtime_error when hasVibratorThrows is set.
    bool HasVibrator() const;
    // Throws std::runtime_error when hasAmplitudeControlThrows is set.
    bool HasAmplitudeControl() const;
    // A one-shot vibration; throws std::runtime_error while failingVibrateCalls is above 0.
    void Vibrate(std::int64_t milliseconds, int amplitude);
    void VibrateWithoutEffect(std::int64_t milliseconds);
};

}  // namespace engine
