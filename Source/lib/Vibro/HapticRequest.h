#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "Engine/platform/HapticDevice.h"

namespace Managers {

// One haptic request, shared by the waiting game thread and the phone's UI thread. Both hold it,
// so a late answer after a timed-out wait still finds its signal alive and is ignored.
class HapticRequest {
public:
    HapticRequest(int hapticConstant, engine::HapticDevice::ViewKind view) : hapticConstant(hapticConstant), view(view) {}

    const int hapticConstant;
    const engine::HapticDevice::ViewKind view;

    // UI thread: stores the answer, then sets the signal.
    void Answer(bool answer) {
        {
            std::lock_guard lock(mutex);
            result = answer;
            evt = true;
        }
        signal.notify_all();
    }

    // Game thread: the answer, or false when none came within timeout.
    bool WaitForAnswer(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex);
        if (!signal.wait_for(lock, timeout, [&] { return evt; })) return false;
        return result;
    }

private:
    std::mutex mutex;
    std::condition_variable signal;
    bool evt = false;
    bool result = false;
};

}  // namespace Managers
