#pragma once

#include <coroutine>
#include <functional>

namespace engine {

// Something to run later on the game thread: either a plain callback, or a suspended coroutine frame
// that this object owns. An owned frame that is dropped without being resumed is destroyed, so a
// wait that never ends (a task abandoned, an application shut down) frees its coroutine. Move-only.
class Continuation {
public:
    Continuation() = default;
    explicit Continuation(std::function<void()> callback);
    // Takes ownership of a suspended frame.
    explicit Continuation(std::coroutine_handle<> frame);
    Continuation(Continuation&& other) noexcept;
    Continuation& operator=(Continuation&& other) noexcept;
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    ~Continuation();

    // Resumes the frame or calls the callback, once; the continuation is empty afterwards.
    void Run();

    explicit operator bool() const { return callback || frame; }

private:
    void Drop();

    std::function<void()> callback;
    std::coroutine_handle<> frame;
};

}  // namespace engine
