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

// The awaiter steps every wait shares; Derived says where the routine is parked.
template <typename Derived>
struct ParkingWait {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        waits::Scheduler();  // throws before the frame is handed over when no application runs
        static_cast<const Derived&>(*this).Park(MakeContinuation(handle));
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after Update.
struct WaitForNextFrame : ParkingWait<WaitForNextFrame> {
private:
    static void Park(Continuation resume);
    friend struct ParkingWait<WaitForNextFrame>;
};

// Resumes in the first later frame at which this many seconds of scaled time have passed; stands
// still while the time scale is 0.
struct WaitForSeconds : ParkingWait<WaitForSeconds> {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}

    float seconds;

private:
    void Park(Continuation resume) const;
    friend struct ParkingWait<WaitForSeconds>;
};

// Resumes in the first later frame at which this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime : ParkingWait<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}

    float seconds;

private:
    void Park(Continuation resume) const;
    friend struct ParkingWait<WaitForSecondsRealtime>;
};

// Resumes at the end of the next fixed-rate step, after every FixedUpdate of that step.
struct WaitForFixedUpdate : ParkingWait<WaitForFixedUpdate> {
private:
    static void Park(Continuation resume);
    friend struct ParkingWait<WaitForFixedUpdate>;
};

}  // namespace engine
