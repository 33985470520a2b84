#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/core/Continuation.h"
#include "Engine/core/GameThreadQueue.h"

namespace engine {

// The fault of a task whose producer went away without completing it (a coroutine destroyed while
// suspended, a completion source dropped, an application shut down).
class TaskAbandoned : public std::runtime_error {
public:
    TaskAbandoned() : std::runtime_error("the task was abandoned before it completed") {}
};

// The shared state of one task: its result or fault, and the continuations waiting for it. It can be
// completed from any thread; each continuation is posted to the game-thread queue that was current
// when it was added (or run on the spot when no application was running).
template <typename T>
class TaskState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsCompleted() const {
        std::lock_guard lock(mutex);
        return done;
    }
    bool IsFaulted() const {
        std::lock_guard lock(mutex);
        return done && error;
    }
    std::exception_ptr Exception() const {
        std::lock_guard lock(mutex);
        return error;
    }

    // The result, or the fault rethrown; a pending task throws std::logic_error.
    const Value& Get() const {
        std::lock_guard lock(mutex);
        if (!done) throw std::logic_error("the task has not completed");
        if (error) std::rethrow_exception(error);
        return *value;
    }

    // Both return false (and change nothing) when the task has already completed.
    template <typename... V>
    bool SetResult(V&&... result) {
        std::vector<Pending> ready;
        {
            std::lock_guard lock(mutex);
            if (done) return false;
            value.emplace(std::forward<V>(result)...);
            done = true;
            ready.swap(pending);
        }
        Dispatch(ready);
        return true;
    }
    bool SetException(std::exception_ptr fault) {
        std::vector<Pending> ready;
        {
            std::lock_guard lock(mutex);
            if (done) return false;
            error = std::move(fault);
            done = true;
            ready.swap(pending);
        }
        Dispatch(ready);
        return true;
    }
    void Abandon() { SetException(std::make_exception_ptr(TaskAbandoned())); }

    void AddContinuation(Continuation next) {
        Pending entry{std::move(next), GameThreadQueue::Current()};
        {
            std::lock_guard lock(mutex);
            if (!done) {
                pending.push_back(std::move(entry));
                return;
            }
        }
        std::vector<Pending> ready;
        ready.push_back(std::move(entry));
        Dispatch(ready);
    }

private:
    struct Pending {
        Continuation next;
        std::shared_ptr<GameThreadQueue> queue;
    };

    static void Dispatch(std::vector<Pending>& ready) {
        for (Pending& p : ready) {
            if (p.queue)
                p.queue->Post(std::move(p.next));
            else
                p.next.Run();
        }
    }

    mutable std::mutex mutex;
    bool done = false;
    std::optional<Value> value;
    std::exception_ptr error;
    std::vector<Pending> pending;
};

}  // namespace engine
