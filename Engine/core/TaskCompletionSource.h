#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Engine/core/Task.h"

namespace engine {

// Completes a task by hand, from any thread. Copies share the task; when the last copy goes away
// without completing it, the task faults with TaskAbandoned so that nothing waits for it forever.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : guard(std::make_shared<Guard>()) {}

    Task<T> GetTask() const { return Task<T>(guard->state); }

    // Each returns false when the task had already completed.
    template <typename... V>
    bool SetResult(V&&... result) const {
        return guard->state->SetResult(std::forward<V>(result)...);
    }
    bool SetException(std::exception_ptr fault) const { return guard->state->SetException(std::move(fault)); }

private:
    struct Guard {
        std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
        Guard() = default;
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { state->Abandon(); }
    };

    std::shared_ptr<Guard> guard;
};

}  // namespace engine
