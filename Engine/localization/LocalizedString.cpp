/*
 * A reference to one text that is resolved anew whenever it is asked for or announced. Handlers
 * subscribed to it are told the new text when the arguments or the selected locale change. Both
 * triggers end in Announce on the shared State, so a change made through one copy reaches handlers
 * added through another.
 */
#include "Engine/localization/LocalizedString.h"

#include <utility>

#include "Engine/localization/Localization.h"

namespace engine {

// Shared by every copy of one reference. It listens to locale changes only while handlers listen
// to it, so references nobody shows cost nothing.
struct LocalizedString::State {
    std::string tableName;
    std::string key;
    std::optional<std::vector<LocalizationArgs>> arguments;
    Event<const std::string&> onStringChanged;
    // Zero stands for not listening to locale changes.
    EventToken localeToken = 0;

    ~State() {
        if (localeToken != 0) Localization::OnSelectedLocaleChanged().Unsubscribe(localeToken);
    }

    std::string Resolve() const {
        // An empty reference gives empty text without a lookup, so it logs no missing entry.
        if (key.empty()) return {};
        return Localization::Resolve(tableName, key, arguments ? *arguments : std::vector<LocalizationArgs>{});
    }

    void Announce() const {
        // Without handlers the text is not even resolved.
        if (onStringChanged.HasSubscribers()) onStringChanged.Invoke(Resolve());
    }
};

LocalizedString::LocalizedString() : state(std::make_shared<State>()) {}

LocalizedString::LocalizedString(std::string tableName, std::string key) : state(std::make_shared<State>()) {
    state->tableName = std::move(tableName);
    state->key = std::move(key);
}

const std::string& LocalizedString::GetTableName() const { return state->tableName; }

const std::string& LocalizedString::GetKey() const { return state->key; }

bool LocalizedString::IsEmpty() const { return state->key.empty(); }

const std::optional<std::vector<LocalizationArgs>>& LocalizedString::GetArguments() const { return state->arguments; }

void LocalizedString::SetArguments(std::vector<LocalizationArgs> arguments) {
    state->arguments = std::move(arguments);
    // Comes after the store, so handlers receive text built from the new arguments.
    state->Announce();
}

std::string LocalizedString::GetLocalizedString() const { return state->Resolve(); }

EventToken LocalizedString::SubscribeStringChanged(std::function<void(const std::string&)> handler) {
    // No announcement is made here; a caller that needs the current text at once gets it from
    // GetLocalizedString.
    const EventToken token = state->onStringChanged.Subscribe(std::move(handler));
    if (state->localeToken == 0) {
        // The event holds this callback, so a shared pointer in it would keep State alive and its
        // destructor, which unsubscribes, would never run.
        std::weak_ptr<State> weak = state;
        state->localeToken = Localization::OnSelectedLocaleChanged().Subscribe([weak] {
            if (const auto shared = weak.lock()) shared->Announce();
        });
    }
    return token;
}

void LocalizedString::UnsubscribeStringChanged(EventToken token) {
    state->onStringChanged.Unsubscribe(token);
    if (!state->onStringChanged.HasSubscribers() && state->localeToken != 0) {
        Localization::OnSelectedLocaleChanged().Unsubscribe(state->localeToken);
        // Back to zero so that a later subscriber attaches to the locale event again, and the
        // destructor does not unsubscribe twice.
        state->localeToken = 0;
    }
}

}  // namespace engine
