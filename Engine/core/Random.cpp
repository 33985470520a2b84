/*
 * Serves all draws from one generator created on first use. The public functions shape its raw
 * 64-bit output into floats or bounded integers, and each call advances the shared state, so the
 * order of calls decides which values a caller gets.
 */
#include "Engine/core/Random.h"

namespace engine {

namespace {

// xoshiro256** seeded through splitmix64: small, fast and the same on every platform.
struct Generator {
    std::uint64_t s[4];

    explicit Generator(std::uint64_t seed) { Reset(seed); }

    void Reset(std::uint64_t seed) {
        // The four words come from distinct inputs through a reversible mix, so they differ from
        // each other and the state cannot be all zero, which the generator could never leave.
        for (auto& word : s) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    // k must be 1 to 63, since a shift by 64 is undefined.
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }

    // Uniform in [0, bound) without modulo bias.
    std::uint64_t Below(std::uint64_t bound) {
        // The limit is a multiple of bound, so each remainder is equally likely. If the maximum
        // were 15 and bound 6, the limit would be 12: 0 to 11 give each remainder twice, and 12 to
        // 15 are drawn again. Bound must not be zero; both integer Range overloads rule that out.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t r;
        do {
            r = Next();
        } while (r >= limit);
        return r % bound;
    }
};

Generator& Source() {
    // The fixed seed gives an unseeded process the same sequence on every run.
    static Generator generator(0x5EEDull);
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Source().Reset(seed); }

std::uint64_t Random::Next() { return Source().Next(); }

float Random::Value() {
    // 24 bits fit a float exactly, so dividing by 2^24 - 1 reaches both 0 and 1.
    const auto bits = static_cast<std::uint32_t>(Source().Next() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

int Random::Range(int n) { return n <= 0 ? 0 : static_cast<int>(Source().Below(static_cast<std::uint64_t>(n))); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because the full int range spans 4294967295, which overflows an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Source().Below(span)));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
