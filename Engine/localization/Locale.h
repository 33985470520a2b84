#pragma once

#include <string>

namespace engine {

// A language the game can be shown in: its code ("en", "zh-Hans", ...) and the name the player reads.
struct Locale {
    std::string code;
    std::string displayName;

    bool operator==(const Locale&) const = default;
};

}  // namespace engine
