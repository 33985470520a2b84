#pragma once

#include <cstdint>

// The family a joker belongs to; the shop draws a family first, then a joker of it.
enum class JokerGeneralType : std::int32_t {
    None = 0,
    LowerHandReq = 1,
    CommunityCard = 2,
    StreakMultiplier = 3,
    IncrementalBonus = 4,
    HandMultiplier = 5,
    CopyHighestCard = 6,
    HandMultiplierHighCard = 7,
    RepeatingChorusJoker = 8,
    OddCoupleJoker = 9,
    EvenStevenJoker = 10,
    ValueBuffetJoker = 11,
    SuitStormJoker = 12,
    CommonCauseJoker = 13,
    HighSocietyJoker = 14,
    HeartHoarderJoker = 15,
    FullCatalogJoker = 16,
};
