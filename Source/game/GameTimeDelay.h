#pragma once

#include <coroutine>
#include <memory>

#include "Engine/core/Continuation.h"
#include "Engine/core/RoutineState.h"

// A wait that adds up frame durations, scaled or unscaled, until they reach a number of seconds.
// The frame in which it is made counts; a wait of 0 seconds is over at once. It can be awaited by
// routines and tasks alike, and resumes its awaiter in the frame in which the sum is reached.
class GameTimeDelay {
public:
    GameTimeDelay(float seconds, bool useUnscaledTime);

    bool await_ready() const noexcept { return !state->waiting; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const
    {
        state->resume = engine::MakeContinuation(handle);
        Park(state);
    }
    void await_resume() const noexcept {}

private:
    struct State {
        float seconds = 0;
        bool useUnscaledTime = false;
        float elapsed = 0;
        bool waiting = false;
        engine::Continuation resume;
    };

    // Adds the current frame's duration; true while the sum is still short of the seconds.
    static bool Count(State& state);
    // Waits for the next frame, then counts that frame or resumes the awaiter.
    static void Park(std::shared_ptr<State> state);

    std::shared_ptr<State> state;
};
