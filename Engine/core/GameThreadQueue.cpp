/*
 * Passes work from other threads to the game thread through a list guarded by a mutex.
 * Continuations are run and destroyed with the mutex released, so they may post again without
 * deadlock.
 */
#include "Engine/core/GameThreadQueue.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/Application.h"
#include "Engine/core/ExceptionText.h"

namespace engine {

std::shared_ptr<GameThreadQueue> GameThreadQueue::Current() {
    Application* app = Application::TryCurrent();
    return app ? app->GetGameThreadQueuePtr() : nullptr;
}

void GameThreadQueue::Post(Continuation item) {
    Continuation dropped;
    {
        std::lock_guard lock(mutex);
        if (closed)
            dropped = std::move(item);
        else
            items.push_back(std::move(item));
    }
    // A dropped item is destroyed here, outside the lock.
}

std::size_t GameThreadQueue::Pump() {
    std::vector<Continuation> batch;
    {
        std::lock_guard lock(mutex);
        // Taking the whole list fixes the batch: what a running item posts waits for the next
        // Pump, so an item that reposts itself cannot hold up the frame.
        batch.swap(items);
    }
    for (Continuation& item : batch) {
        // Caught per item, so one failure does not stop those behind it.
        try {
            item.Run();
        } catch (...) {
            spdlog::error("A game-thread continuation threw: {}", ExceptionText(std::current_exception()));
        }
    }
    return batch.size();
}

void GameThreadQueue::Close() {
    std::vector<Continuation> dropped;
    {
        std::lock_guard lock(mutex);
        closed = true;
        dropped.swap(items);
    }
}

std::size_t GameThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex);
    return items.size();
}

}  // namespace engine
