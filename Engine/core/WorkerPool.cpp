/*
 * Hands queued jobs to worker threads, with the queue, the busy count and the stop flags guarded
 * by one mutex that is released while a job runs on a worker. Submit wakes one worker, and the
 * worker that finishes last on an empty queue wakes Drain.
 */
#include "Engine/core/WorkerPool.h"

#include <utility>

namespace engine {

WorkerPool::WorkerPool(std::size_t threadCount) : threadCount(threadCount == 0 ? 1 : threadCount) {}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::unique_lock lock(mutex);
        if (stopping) {
            // Unlocked first, so a job that itself submits work does not lock the mutex twice on
            // this thread.
            lock.unlock();
            job();
            return;
        }
        jobs.push_back(std::move(job));
        if (threads.empty())
            for (std::size_t i = 0; i < threadCount; ++i) threads.emplace_back([this] { WorkerLoop(); });
    }
    wake.notify_one();
}

void WorkerPool::WorkerLoop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        // An empty queue here means stopping is set, so workers leave only once nothing is queued.
        if (jobs.empty()) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Counted before the unlock, or Drain could see an empty queue and return while this job
        // still runs.
        ++busy;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        --busy;
        if (jobs.empty() && busy == 0) idle.notify_all();
    }
}

void WorkerPool::Drain() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && busy == 0; });
}

void WorkerPool::Stop() {
    {
        std::lock_guard lock(mutex);
        if (stopped) return;
        stopping = true;
        stopped = true;
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
    threads.clear();
}

}  // namespace engine
