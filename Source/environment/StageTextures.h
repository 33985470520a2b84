#pragma once

#include <cstdint>
#include <vector>

// The stage's textures, painted in code at start-up: RGBA rows from the top.
class StageTextures {
public:
    struct Image {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };

    // Deep indigo at the top to a warmer violet at the horizon.
    static Image SkyGradient();
    // Warm planks with soft grain running along x.
    static Image WoodGrain();
    // A soft round glow, white with falling alpha, for the bulbs' halos.
    static Image Glow();
};
