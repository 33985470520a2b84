#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/core/Task.h"
#include "Engine/core/TaskCompletionSource.h"
#include "Source/lib/TaskQueueSemaphore.h"

// Runs asynchronous jobs strictly one after another, in the order they were queued, without
// blocking the frame. A job is given as a generator so that it starts only when its turn comes.
class TaskQueue {
public:
    TaskQueue() : semaphore(std::make_shared<TaskQueueSemaphore>()) {}

    // Calls taskGenerator once the jobs queued before have finished (inside this call when the queue
    // is idle) and completes the returned task with its task's result or fault. A missing generator,
    // one that throws or one that returns no task faults the returned task; the queue goes on either
    // way. Jobs still waiting keep their queue's permit state alive, so the queue may be destroyed.
    template <typename T>
    engine::Task<T> Enqueue(std::function<engine::Task<T>()> taskGenerator) {
        engine::TaskCompletionSource<T> done;
        engine::Task<T> result = done.GetTask();
        semaphore->Wait([generator = std::move(taskGenerator), done](const std::shared_ptr<TaskQueueSemaphore::Permit>& permit) {
            RunJob(generator, done, permit);
        });
        return result;
    }

    // Same, with T taken from what the generator returns.
    template <typename F, typename R = std::invoke_result_t<F&>>
    R Enqueue(F taskGenerator) {
        return Enqueue<typename TaskResult<R>::Type>(std::function<R()>(std::move(taskGenerator)));
    }

    bool IsIdle() const { return semaphore->IsFree(); }

private:
    template <typename R>
    struct TaskResult;
    template <typename V>
    struct TaskResult<engine::Task<V>> {
        using Type = V;
    };

    template <typename T>
    static void RunJob(const std::function<engine::Task<T>()>& generator, const engine::TaskCompletionSource<T>& done,
                       const std::shared_ptr<TaskQueueSemaphore::Permit>& permit) {
        engine::Task<T> job;
        try {
            if (!generator) throw std::invalid_argument("TaskQueue: the task generator is missing");
            job = generator();
            if (!job.IsValid()) throw std::invalid_argument("TaskQueue: the task generator returned no task");
        } catch (...) {
            permit->Release();
            done.SetException(std::current_exception());
            return;
        }
        job.ContinueWith([done, permit](const engine::Task<T>& finished) {
            permit->Release();
            if (finished.IsFaulted()) {
                done.SetException(finished.Exception());
            } else if constexpr (std::is_void_v<T>) {
                done.SetResult();
            } else {
                done.SetResult(finished.Result());
            }
        });
    }

    std::shared_ptr<TaskQueueSemaphore> semaphore;
};
