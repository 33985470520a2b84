/*
 * Moves, runs and drops a single pending callback or coroutine frame. Run and Drop both empty the
 * members as they use them, so a frame is resumed or destroyed once, not both.
 */
#include "Engine/core/Continuation.h"

#include <utility>

namespace engine {

Continuation::Continuation(std::function<void()> callback) : callback(std::move(callback)) {}

Continuation::Continuation(std::coroutine_handle<> frame) : frame(frame) {}

Continuation::Continuation(Continuation&& other) noexcept
    : callback(std::move(other.callback)), frame(std::exchange(other.frame, {})) {
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    other.callback = nullptr;
}

Continuation& Continuation::operator=(Continuation&& other) noexcept {
    if (this != &other) {
        Drop();
        callback = std::move(other.callback);
        other.callback = nullptr;
        frame = std::exchange(other.frame, {});
    }
    return *this;
}

Continuation::~Continuation() { Drop(); }

void Continuation::Run() {
    // Ownership is given up before resuming, so destroying this object during the resume does not
    // destroy the running frame.
    if (auto f = std::exchange(frame, {})) {
        f.resume();
        return;
    }
    auto c = std::move(callback);
    callback = nullptr;
    if (c) c();
}

void Continuation::Drop() {
    if (auto f = std::exchange(frame, {})) f.destroy();
    callback = nullptr;
}

}  // namespace engine
