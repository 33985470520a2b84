#pragma once

#include <functional>

#include "Engine/core/Event.h"

namespace engine {

// The value-changed event of a UI control. Listeners bound with the scene's data (persistent) are
// called first and stay; listeners added by code are called next and are the ones RemoveAllListeners
// removes. Safe to change listeners while it is being raised.
template <typename T>
class UiEvent {
public:
    using Listener = std::function<void(T)>;

    EventToken AddListener(Listener listener) { return added.Subscribe(std::move(listener)); }
    void RemoveListener(EventToken token) { added.Unsubscribe(token); }
    // Removes every listener added by code; persistent ones stay.
    void RemoveAllListeners() { added.Clear(); }

    EventToken AddPersistentListener(Listener listener) { return persistent.Subscribe(std::move(listener)); }

    bool HasListeners() const { return persistent.HasSubscribers() || added.HasSubscribers(); }

    void Invoke(T value) const {
        persistent.Invoke(value);
        added.Invoke(value);
    }

private:
    Event<T> persistent;
    Event<T> added;
};

}  // namespace engine
