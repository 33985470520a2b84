#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/core/RoutineState.h"
#include "Engine/core/TaskState.h"

namespace engine {

template <typename T>
class Task;

namespace detail {

template <typename T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->SetException(std::current_exception()); }
    // A frame destroyed before it finished (its wait was dropped) faults its task.
    ~TaskPromiseBase() { state->Abandon(); }
};

template <typename T>
struct TaskPromise : TaskPromiseBase<T> {
    template <typename V>
    void return_value(V&& result) {
        this->state->SetResult(std::forward<V>(result));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() { this->state->SetResult(); }
};

}  // namespace detail

// The result (or fault) of work that completes later: a coroutine returning Task<T> (it runs at
// once, up to its first wait), a TaskCompletionSource, or RunOnWorker. Awaiting it from a routine or
// another task resumes on the game thread, through the queue pumped once a frame; awaiting a faulted
// task rethrows its fault. Copies share one state. A default-made task is invalid.
template <typename T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : state(std::move(state)) {}

    static Task FromException(std::exception_ptr fault) {
        auto s = std::make_shared<TaskState<T>>();
        s->SetException(std::move(fault));
        return Task(std::move(s));
    }
    template <typename... V>
    static Task FromResult(V&&... result) {
        auto s = std::make_shared<TaskState<T>>();
        s->SetResult(std::forward<V>(result)...);
        return Task(std::move(s));
    }

    bool IsValid() const { return static_cast<bool>(state); }
    bool IsCompleted() const { return Checked().IsCompleted(); }
    bool IsFaulted() const { return Checked().IsFaulted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    std::exception_ptr Exception() const { return Checked().Exception(); }

    // The result (nothing for Task<void>); rethrows the fault; throws std::logic_error while pending.
    decltype(auto) Result() const {
        if constexpr (std::is_void_v<T>)
            Checked().Get();
        else
            return Checked().Get();
    }

    // Runs the callback on the game thread once the task has completed, either way.
    void ContinueWith(std::function<void(const Task&)> callback) const {
        Checked().AddContinuation(Continuation([s = state, cb = std::move(callback)] { cb(Task(s)); }));
    }

    struct Awaiter {
        std::shared_ptr<TaskState<T>> state;
        bool await_ready() const { return state->IsCompleted(); }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) const {
            state->AddContinuation(MakeContinuation(handle));
        }
        T await_resume() const {
            if constexpr (std::is_void_v<T>)
                state->Get();
            else
                return state->Get();
        }
    };
    Awaiter operator co_await() const {
        Checked();
        return Awaiter{state};
    }

    friend bool operator==(const Task& a, const Task& b) { return a.state == b.state; }

private:
    TaskState<T>& Checked() const {
        if (!state) throw std::logic_error("the task is invalid");
        return *state;
    }

    std::shared_ptr<TaskState<T>> state;
};

}  // namespace engine
