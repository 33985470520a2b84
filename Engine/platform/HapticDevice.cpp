/*
 * Answers haptic requests from plain settings and records them in counters, while a single worker
 * thread plays the UI thread. RunOnUiThread queues a task together with its delay; the worker
 * sleeps that long, runs the task and then counts it as finished. WaitForUiThread compares that
 * count with the number of tasks posted. The mutex guards the queue, both task counts and the stop
 * flag but not the device's settings, which is why Reset drains the queue before it rewrites them.
 */
#include "Engine/platform/HapticDevice.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// The phone's UI thread: runs posted tasks one at a time, in order, each after its busy time.
class UiThread {
public:
    // Tasks still queued at shutdown run before the join returns, because Run leaves its loop only
    // once the queue is empty.
    ~UiThread() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }

    void Post(std::chrono::milliseconds busy, std::function<void()> task) {
        std::lock_guard lock(mutex);
        // The thread starts with the first post, and under the lock, so two callers posting at
        // once cannot both start one.
        if (!worker.joinable()) worker = std::thread([this] { Run(); });
        tasks.push_back({busy, std::move(task)});
        ++posted;
        wake.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex);
        // The target is fixed at entry, so later posts don't prolong the wait: with 5 posted and 3
        // finished it returns at 5, even if a sixth has arrived. A posted task must not call this,
        // since it would wait for itself to finish.
        const std::uint64_t target = posted;
        idle.wait(lock, [&] { return finished >= target; });
    }

private:
    struct Posted {
        std::chrono::milliseconds busy;
        std::function<void()> task;
    };

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || !tasks.empty(); });
            // An empty queue after the wait means stopping is set.
            if (tasks.empty()) return;
            Posted next = std::move(tasks.front());
            tasks.pop_front();
            // The lock is released for the sleep and the task, so other threads, and the task
            // itself, can post meanwhile.
            lock.unlock();
            std::this_thread::sleep_for(next.busy);
            // An exception that escaped the task would leave the thread function and end the
            // process through std::terminate, so tasks have to catch their own.
            next.task();
            lock.lock();
            // Counted after the task has returned, so whoever wakes in WaitIdle sees its effects.
            ++finished;
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Posted> tasks;
    std::uint64_t posted = 0;
    std::uint64_t finished = 0;
    bool stopping = false;
    std::thread worker;
};

UiThread& TheUiThread() {
    static UiThread thread;
    return thread;
}

}  // namespace

HapticDevice& HapticDevice::Current() {
    static HapticDevice device;
    return device;
}

void HapticDevice::Reset() {
    // Draining comes first; a task still pending could otherwise add to the counters after they
    // are zeroed.
    WaitForUiThread();
    HapticDevice& d = Current();
    d.viewAcceptsFeedback = true;
    d.viewFeedbackThrows = false;
    d.hasWindow = true;
    d.hasContentView = true;
    d.uiThreadBusy = std::chrono::milliseconds(0);
    d.hasVibratorService = true;
    d.hasVibrator = true;
    d.hasVibratorThrows = false;
    d.hasAmplitudeControl = true;
    d.hasAmplitudeControlThrows = false;
    d.sdkInt = 33;
    d.failingVibrateCalls = 0;
    d.feedbackRequests = 0;
    d.lastHapticConstant = -1;
    d.feedbackOnContentView = 0;
    d.vibrations = 0;
    d.lastVibrationMs = 0;
    d.lastAmplitude = -2;
}

void HapticDevice::WaitForUiThread() { TheUiThread().WaitIdle(); }

std::optional<HapticDevice::ViewKind> HapticDevice::GetDecorView() const {
    if (!hasWindow) return std::nullopt;
    return ViewKind::DecorView;
}

std::optional<HapticDevice::ViewKind> HapticDevice::FindViewById(int id) const {
    if (id != CONTENT_VIEW_ID || !hasContentView) return std::nullopt;
    return ViewKind::ContentView;
}

int HapticDevice::GetResourceId(const std::string& name) {
    if (name != "content") throw std::out_of_range("no resource id named " + name);
    return CONTENT_VIEW_ID;
}

// The busy time is read at the moment of posting, so changing it later leaves tasks already queued
// as they were.
void HapticDevice::RunOnUiThread(std::function<void()> task) { TheUiThread().Post(uiThreadBusy, std::move(task)); }

bool HapticDevice::PerformHapticFeedback(ViewKind view, int hapticConstant) {
    // Counting precedes the throw, so a request that fails is recorded too.
    ++feedbackRequests;
    lastHapticConstant = hapticConstant;
    if (view == ViewKind::ContentView) ++feedbackOnContentView;
    if (viewFeedbackThrows) throw std::runtime_error("performHapticFeedback failed");
    spdlog::debug("Haptic feedback {} {}", hapticConstant, viewAcceptsFeedback ? "given" : "declined");
    return viewAcceptsFeedback;
}

bool HapticDevice::HasVibrator() const {
    if (hasVibratorThrows) throw std::runtime_error("hasVibrator is not available");
    return hasVibrator;
}

bool HapticDevice::HasAmplitudeControl() const {
    if (hasAmplitudeControlThrows) throw std::runtime_error("hasAmplitudeControl is not available");
    return hasAmplitudeControl;
}

void HapticDevice::Vibrate(std::int64_t milliseconds, int amplitude) {
    // Refused calls use up the failure budget and are not counted: with 2 set, two calls throw and
    // the third is the first to raise vibrations.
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
