#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription to an Event; 0 never names a live one.
using EventToken = std::uint64_t;

// A multicast event: handlers subscribe and unsubscribe by token and are called in subscription order.
//
// Dispatch works on a snapshot, so a handler may subscribe, unsubscribe (itself or others) or even
// destroy the event's owner while it runs: a handler removed during dispatch is not called after its
// removal, and one added during dispatch is first called by the next Invoke. Arguments may be
// references (Event<int, bool&>) so handlers can write back to the caller.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A moved-from event is left empty and usable.
    Event(Event&& other) : state(std::exchange(other.state, std::make_shared<State>())) {}
    Event& operator=(Event&& other) {
        if (this != &other) state = std::exchange(other.state, std::make_shared<State>());
        return *this;
    }

    // Adds a handler; the token removes it again.
    EventToken Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        const EventToken token = ++state->lastToken;
        state->slots.push_back(Slot{token, std::move(entry)});
        return token;
    }

    // Removes a handler; unknown or already removed tokens are ignored.
    void Unsubscribe(EventToken token) {
        auto& slots = state->slots;
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if (it->token == token) {
                it->entry->live = false;
                slots.erase(it);
                return;
            }
        }
    }

    // Removes every handler.
    void Clear() {
        for (auto& slot : state->slots) slot.entry->live = false;
        state->slots.clear();
    }

    bool HasSubscribers() const { return !state->slots.empty(); }

    // Calls every handler subscribed when the dispatch starts and still subscribed when its turn comes.
    void Invoke(Args... args) const {
        const std::shared_ptr<State> keep = state;  // the event may be destroyed by a handler
        const std::vector<Slot> snapshot = keep->slots;
        for (const Slot& slot : snapshot) {
            if (slot.entry->live) slot.entry->handler(args...);
        }
    }

private:
    struct Entry {
        Handler handler;
        bool live;
    };
    struct Slot {
        EventToken token;
        std::shared_ptr<Entry> entry;
    };
    struct State {
        std::vector<Slot> slots;
        EventToken lastToken = 0;
    };

    std::shared_ptr<State> state;
};

}  // namespace engine
