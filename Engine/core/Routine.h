#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class RoutineState;

// A frame-stepped routine: a coroutine returning Routine, run by Component::StartRoutine. Its steps
// are separated by co_await of WaitForNextFrame, WaitForSeconds, WaitForSecondsRealtime,
// WaitForFixedUpdate or any Task. A Routine that is never started is simply freed.
//
// Write routines as member functions or free functions taking their arguments by value; a capturing
// lambda must be handed to StartRoutine itself (not called first), so that its captures live on.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;  // set when the routine is started
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (frame) frame.destroy();
            frame = std::exchange(other.frame, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame); }

    // Hands the frame over to whoever runs it.
    std::coroutine_handle<promise_type> Release() { return std::exchange(frame, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

}  // namespace engine
