#pragma once

#include <cstdint>

// A card's value: Two to Ace, then the nine glyph values that ascension unlocks, which rank above
// the ace. The numbers are stored in save files.
enum class Value : std::int32_t {
    Two = 0,
    Three = 1,
    Four = 2,
    Five = 3,
    Six = 4,
    Seven = 5,
    Eight = 6,
    Nine = 7,
    Ten = 8,
    Jack = 9,
    Queen = 10,
    King = 11,
    Ace = 12,
    Beta = 13,
    Copyright = 14,
    d = 15,
    D = 16,
    AE = 17,
    P = 18,
    S = 19,
    Theta = 20,
    QuestionMark = 21,
};

inline constexpr std::int32_t VALUE_MAX = 21;
