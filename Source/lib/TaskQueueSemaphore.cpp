#include "Source/lib/TaskQueueSemaphore.h"

#include <utility>

void TaskQueueSemaphore::Permit::Release() {
    if (auto semaphore = std::exchange(owner, nullptr)) semaphore->HandOn();
}

void TaskQueueSemaphore::Wait(Waiter waiter) {
    {
        std::lock_guard lock(mutex);
        if (taken) {
            waiting.push_back(Waiting{std::move(waiter), engine::GameThreadQueue::Current()});
            return;
        }
        taken = true;
    }
    waiter(std::make_shared<Permit>(shared_from_this()));
}

bool TaskQueueSemaphore::IsFree() const {
    std::lock_guard lock(mutex);
    return !taken;
}

std::size_t TaskQueueSemaphore::WaitingCount() const {
    std::lock_guard lock(mutex);
    return waiting.size();
}

void TaskQueueSemaphore::HandOn() {
    Waiting next;
    {
        std::lock_guard lock(mutex);
        if (waiting.empty()) {
            taken = false;
            return;
        }
        next = std::move(waiting.front());
        waiting.pop_front();
    }
    // The permit goes straight to the oldest waiter, so no later Wait can overtake it.
    Grant(std::move(next.waiter), std::make_shared<Permit>(shared_from_this()), next.queue);
}

void TaskQueueSemaphore::Grant(Waiter waiter, std::shared_ptr<Permit> permit,
                               const std::shared_ptr<engine::GameThreadQueue>& queue) {
    if (!queue) {
        waiter(permit);
        return;
    }
    // If the queue drops this unrun, the captured permit is released with it.
    queue->Post([waiter = std::move(waiter), permit = std::move(permit)] { waiter(permit); });
}
