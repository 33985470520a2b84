#pragma once

namespace engine {

// Smooth two-dimensional gradient noise: a value in [0, 1] that changes continuously with x and y,
// repeating every 256 units. The same point always gives the same value.
class PerlinNoise {
public:
    static float Sample(float x, float y);
};

}  // namespace engine
