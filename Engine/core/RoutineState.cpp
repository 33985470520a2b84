/*
 * Steps a coroutine and decides when it is over. Resume runs it to its next suspension; an
 * exception, the end of the body or a stop leads to End, which destroys the frame and tells the
 * host to forget the routine.
 */
#include "Engine/core/RoutineState.h"

#include <exception>
#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/Component.h"
#include "Engine/core/ExceptionText.h"

namespace engine {

RoutineState::RoutineState(Component* host, std::coroutine_handle<Routine::promise_type> frame,
                           std::shared_ptr<void> keep)
    : host(host), frame(frame), keep(std::move(keep)) {
    // Lets a wait inside the coroutine find this state through its promise.
    frame.promise().state = this;
}

RoutineState::~RoutineState() {
    if (frame) frame.destroy();
}

void RoutineState::Resume() {
    if (ended || stepping) return;
    const auto self = shared_from_this();  // the step may make the host forget this routine
    stepping = true;
    frame.resume();
    stepping = false;
    if (const std::exception_ptr error = frame.promise().error) {
        spdlog::error("Routine on '{}' ended by an exception: {}", host->GetName(), ExceptionText(error));
        End();
    } else if (frame.done() || stopRequested) {
        End();
    }
}

void RoutineState::Stop() {
    if (ended) return;
    if (stepping) {
        // A frame cannot be destroyed while it is executing, so Resume ends the routine once the
        // step returns.
        stopRequested = true;
        return;
    }
    // Keeps this object alive until End returns, even if the host drops its own reference.
    const auto self = shared_from_this();
    End();
}

Continuation RoutineState::MakeContinuation() {
    // Each wait takes a new serial, so a late continuation holding 3 does nothing once the routine
    // waits at 4.
    const std::uint64_t serial = ++waitSerial;
    return Continuation([weak = weak_from_this(), serial] {
        const auto state = weak.lock();
        if (state && !state->ended && state->waitSerial == serial) state->Resume();
    });
}

void RoutineState::End() {
    // Set before the frame is destroyed, so a Stop or Resume from a destructor in it returns at
    // once.
    ended = true;
    // The frame goes before the callable whose captures it may use.
    if (auto f = std::exchange(frame, {})) f.destroy();
    keep.reset();
    host->ForgetRoutine(this);
}

}  // namespace engine
