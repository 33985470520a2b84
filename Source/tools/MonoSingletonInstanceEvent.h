#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "Engine/core/Event.h"
#include "Engine/core/ExceptionText.h"

template <typename T>
class MonoSingleton;

// The one-shot notice of a scene singleton's registration: its handlers wait for the next
// registration made by a creation step, and each is called once then. A handler that throws is
// logged and does not keep the others from being called, nor leaves any of them waiting.
template <typename T>
class MonoSingletonInstanceEvent {
public:
    using Handler = std::function<void(T*)>;

    engine::EventToken Subscribe(Handler handler) {
        const engine::EventToken token = ++lastToken;
        handlers.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), true}));
        return token;
    }

    // Also stops a handler that is still to be called in a notice under way; unknown tokens are ignored.
    void Unsubscribe(engine::EventToken token) {
        for (const auto* list : {&handlers, &raising}) {
            for (const auto& entry : *list)
                if (entry->token == token) entry->live = false;
        }
        std::erase_if(handlers, [token](const auto& entry) { return entry->token == token; });
    }

    bool HasSubscribers() const { return !handlers.empty(); }

private:
    friend class MonoSingleton<T>;

    struct Entry {
        engine::EventToken token;
        Handler handler;
        bool live;
    };

    // Takes every handler off first, so one subscribed meanwhile waits for the next registration.
    void RaiseOnce(T* instance, const std::string& typeName) {
        raising = std::exchange(handlers, {});
        const std::vector<std::shared_ptr<Entry>> called = raising;
        for (const auto& entry : called) {
            if (!entry->live || !entry->handler) continue;
            try {
                entry->handler(instance);
            } catch (...) {
                spdlog::error("[MonoSingleton] A handler waiting for {} threw: {}", typeName,
                              engine::ExceptionText(std::current_exception()));
            }
        }
        raising.clear();
    }

    std::vector<std::shared_ptr<Entry>> handlers;
    std::vector<std::shared_ptr<Entry>> raising;
    engine::EventToken lastToken = 0;
};
