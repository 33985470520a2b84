#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/core/Continuation.h"

namespace engine {

// The one way back onto the game thread: any thread posts, the application pumps the queue once a
// frame (after Update) and runs what was posted before the pump began, in order. Once closed it drops
// what is posted (destroying any coroutine frame it owns).
class GameThreadQueue {
public:
    // The queue of the running application, or nullptr when none runs.
    static std::shared_ptr<GameThreadQueue> Current();

    void Post(Continuation item);
    void Post(std::function<void()> callback) { Post(Continuation(std::move(callback))); }

    // Game thread: runs the items posted so far; exceptions are logged. Returns how many ran.
    std::size_t Pump();

    void Close();
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex;
    std::vector<Continuation> items;
    bool closed = false;
};

}  // namespace engine
