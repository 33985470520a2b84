#pragma once

#include <cstdint>

// The kinds of scene prop that pay coins when triggered; None never pays nor triggers on its own.
enum class PayoutObjectType : std::int32_t {
    None = 0,
    Globe = 1,
    Mask = 2,
    JackInABox = 3,
    Birdhouse = 4,
    Horn = 5,
    Planetarium = 6,
    Monkey = 7,
    Darts = 8,
    Confetti = 9,
    CrystalBall = 10,
};
