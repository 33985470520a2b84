#pragma once

namespace engine {

// A setting drawn afresh for each particle, uniformly between min and max; a single number sets
// both ends.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    MinMax() = default;
    MinMax(float value) : min(value), max(value) {}
    MinMax(float min, float max) : min(min), max(max) {}

    // t in [0, 1] picks the point between the ends.
    float At(float t) const { return min + (max - min) * t; }
};

}  // namespace engine
