#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "Engine/core/Continuation.h"
#include "Engine/core/Routine.h"

namespace engine {

class Component;

// One running routine: owns its coroutine frame (and the callable that made it), and resumes it
// when a wait ends. It ends when the frame finishes, throws (logged as an error), is stopped, or its
// host component stops it on destruction or deactivation.
class RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    RoutineState(Component* host, std::coroutine_handle<Routine::promise_type> frame, std::shared_ptr<void> keep);
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();

    // Runs the routine up to its next wait.
    void Resume();
    void Stop();
    bool IsRunning() const { return !ended; }

    // The continuation a wait holds: it resumes this routine if it is still parked at this wait.
    Continuation MakeContinuation();

private:
    void End();

    Component* host;  // the host owns this state and stops it before it goes away
    std::coroutine_handle<Routine::promise_type> frame;
    std::shared_ptr<void> keep;
    std::uint64_t waitSerial = 0;
    bool stepping = false;
    bool stopRequested = false;
    bool ended = false;
};

// Makes the continuation for a coroutine suspending at an engine wait: routines are resumed through
// their state (so a stopped routine is never resumed), any other coroutine frame is owned outright.
template <typename Promise>
Continuation MakeContinuation(std::coroutine_handle<Promise> handle) {
    if constexpr (std::is_same_v<Promise, Routine::promise_type>) {
        return handle.promise().state->MakeContinuation();
    } else {
        return Continuation(std::coroutine_handle<>(handle));
    }
}

}  // namespace engine
