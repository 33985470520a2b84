#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "Engine/core/GameThreadQueue.h"

// The one permit of a task queue, handed to its waiters first come, first served. A waiter that
// finds the permit free runs inside the Wait call; a later one is posted, once the permit comes to
// it, to the game-thread queue that was current when it began to wait. A permit whose holder is
// dropped unrun (a closed queue) is released by its destructor, so the queue never stalls.
class TaskQueueSemaphore : public std::enable_shared_from_this<TaskQueueSemaphore> {
public:
    // The held permit: Release (or destruction) hands it to the oldest waiter; later calls do nothing.
    class Permit {
    public:
        explicit Permit(std::shared_ptr<TaskQueueSemaphore> owner) : owner(std::move(owner)) {}
        Permit(const Permit&) = delete;
        Permit& operator=(const Permit&) = delete;
        ~Permit() { Release(); }
        void Release();

    private:
        std::shared_ptr<TaskQueueSemaphore> owner;
    };

    using Waiter = std::function<void(const std::shared_ptr<Permit>&)>;

    void Wait(Waiter waiter);

    bool IsFree() const;
    std::size_t WaitingCount() const;

private:
    struct Waiting {
        Waiter waiter;
        std::shared_ptr<engine::GameThreadQueue> queue;
    };

    void HandOn();
    static void Grant(Waiter waiter, std::shared_ptr<Permit> permit, const std::shared_ptr<engine::GameThreadQueue>& queue);

    mutable std::mutex mutex;
    bool taken = false;
    std::deque<Waiting> waiting;
};
