#pragma once

#include <cstdint>

namespace engine {

// The game's one seedable random source, shared by the whole process (game code calls it
// statically); tests call Seed for repeatable draws. Not thread-safe: use it on the game thread.
class Random {
public:
    // Restarts the sequence; the same seed always gives the same draws.
    static void Seed(std::uint64_t seed);

    // A float in [0, 1], both ends included.
    static float Value();

    // An int in [0, n); 0 when n <= 0.
    static int Range(int n);

    // An int in [min, max); min when max <= min.
    static int Range(int min, int max);

    // A float in [min, max], both ends included.
    static float Range(float min, float max);

    // The next raw 64 bits of the sequence.
    static std::uint64_t Next();
};

}  // namespace engine
