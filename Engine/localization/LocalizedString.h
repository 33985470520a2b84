#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Event.h"
#include "Engine/localization/LocalizationArgs.h"

namespace engine {

// A reference to one entry of a string table, resolved in the selected locale whenever it is read.
//
// Copies share one reference (like a handle): setting the arguments through any copy is seen by all,
// and handlers registered through any copy hear its changes. Handlers of OnStringChanged receive the
// newly resolved text after every change of the selected locale and after SetArguments.
class LocalizedString {
public:
    // An empty reference (no table, no key); it resolves to the empty string.
    LocalizedString();
    LocalizedString(std::string tableName, std::string key);

    const std::string& GetTableName() const;
    const std::string& GetKey() const;
    bool IsEmpty() const;

    // Absent until set; the game sets a one-element list holding its argument object.
    const std::optional<std::vector<LocalizationArgs>>& GetArguments() const;
    void SetArguments(std::vector<LocalizationArgs> arguments);

    // The text in the selected locale now, placeholders filled.
    std::string GetLocalizedString() const;

    // Registers a handler for text changes; the token removes it again.
    EventToken SubscribeStringChanged(std::function<void(const std::string&)> handler);
    void UnsubscribeStringChanged(EventToken token);

private:
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace engine
