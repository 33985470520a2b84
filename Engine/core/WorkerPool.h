#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "Engine/core/Task.h"
#include "Engine/core/TaskCompletionSource.h"

namespace engine {

// A few threads for the work that leaves the game thread (the asynchronous save write). A job runs
// once on some worker; its task completes there, and awaiting code resumes on the game thread.
// Threads start at the first job. Stopping (or destroying) the pool runs every queued job first; a
// job handed over after that (a save asked for while the game shuts down) runs at once on the
// calling thread, so it is never lost.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threadCount = 2);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // Queues fn; its return value or exception completes the task.
    template <typename F>
    auto Run(F fn) -> Task<std::invoke_result_t<F&>> {
        using R = std::invoke_result_t<F&>;
        TaskCompletionSource<R> source;
        Task<R> task = source.GetTask();
        auto job = std::make_shared<F>(std::move(fn));
        Submit([source, job] {
            try {
                if constexpr (std::is_void_v<R>) {
                    (*job)();
                    source.SetResult();
                } else {
                    source.SetResult((*job)());
                }
            } catch (...) {
                source.SetException(std::current_exception());
            }
        });
        return task;
    }

    // Blocks until every job queued so far has finished.
    void Drain();
    // Runs the queued jobs, then joins the threads.
    void Stop();

private:
    // Queues the job, or runs it here once the pool has stopped.
    void Submit(std::function<void()> job);
    void WorkerLoop();

    std::size_t threadCount;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    std::size_t busy = 0;
    bool stopping = false;
    bool stopped = false;
    std::vector<std::thread> threads;
};

}  // namespace engine
