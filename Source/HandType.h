#pragma once

#include <cstdint>
#include <string>

// The poker-style hand a flip formed. The classic ten come first; the extended types are unlocked
// by ascension upgrades, and the 4- and 3-card straights and flushes only by jokers. The numbers
// are stored in save files.
enum class HandType : std::int32_t {
    None = 0,
    HighCard = 1,
    Pair = 2,
    TwoPair = 3,
    ThreeOfAKind = 4,
    Straight = 5,
    Flush = 6,
    FullHouse = 7,
    FourOfAKind = 8,
    StraightFlush = 9,
    RoyalFlush = 10,
    Straight6 = 11,
    Straight7 = 12,
    Flush6 = 13,
    Flush7 = 14,
    FiveOfAKind = 15,
    SixOfAKind = 16,
    SevenOfAKind = 17,
    StraightFlush6 = 18,
    StraightFlush7 = 19,
    ThreePairs = 20,
    TwoThreeOfAKinds = 21,
    FullerHouse = 22,
    Straight4 = 23,
    Straight3 = 24,
    Flush4 = 25,
    Flush3 = 26,
};

inline constexpr std::int32_t HAND_TYPE_MAX = 26;

// The enumerator's name ("FullHouse"); a number outside the enumeration is written as its digits.
std::string ToString(HandType handType);
