#pragma once

#include <functional>
#include <memory>

// A one-shot timer on the scaled game clock: made, it registers with the scene's timer manager,
// which calls its callback (unless cancelled) in the first frame at which it is due, then drops it.
// There is no restart: to delay again, cancel it and make a new one.
class GoodTimer {
    // Only Create makes timers, so every timer is shared with its manager.
    struct Key {
        explicit Key() = default;
    };

public:
    float waitTimeSec;
    std::function<void()> callback;
    float startTime;
    bool isCanceled = false;

    // Starts a timer now. While no timer manager exists the timer is returned unregistered and never fires.
    static std::shared_ptr<GoodTimer> Create(float waitTimeSec, std::function<void()> callback);

    GoodTimer(Key, float waitTimeSec, std::function<void()> callback, float startTime);

    // The callback will not run.
    void Cancel() { isCanceled = true; }
    void InvokeCallback();
    // Whether the timer is due: its start plus its wait is not after the scaled clock.
    bool IsFinished() const;
};
