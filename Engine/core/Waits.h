#pragma once

#include <coroutine>

#include "Engine/core/RoutineState.h"

namespace engine {

class WaitScheduler;
class Clock;

namespace waits {
// The running application's scheduler and clock; throws std::logic_error when none is running.
WaitScheduler& Scheduler();
const Clock& CurrentClock();
}  // namespace waits

// Awaitable waits for routines and tasks. Each one parks the coroutine with the running application
// and resumes it on the game thread; none ends within the frame in which it began.

// Resumes in the next frame, after Update.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        Park(MakeContinuationChecked(handle));
    }
    void await_resume() const noexcept {}

private:
    template <typename Promise>
    static Continuation MakeContinuationChecked(std::coroutine_handle<Promise> handle) {
        waits::Scheduler();  // throws before the frame is handed over when no application runs
        return MakeContinuation(handle);
    }
    static void Park(Continuation resume);
    friend struct WaitForSeconds;
    friend struct WaitForSecondsRealtime;
    friend struct WaitForFixedUpdate;
};

// Resumes in the first later frame at which this many seconds of scaled time have passed; stands
// still while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        Park(WaitForNextFrame::MakeContinuationChecked(handle));
    }
    void await_resume() const noexcept {}

    float seconds;

private:
    void Park(Continuation resume) const;
};

// Resumes in the first later frame at which this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        Park(WaitForNextFrame::MakeContinuationChecked(handle));
    }
    void await_resume() const noexcept {}

    float seconds;

private:
    void Park(Continuation resume) const;
};

// Resumes at the end of the next fixed-rate step, after every FixedUpdate of that step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        Park(WaitForNextFrame::MakeContinuationChecked(handle));
    }
    void await_resume() const noexcept {}

private:
    static void Park(Continuation resume);
};

}  // namespace engine
