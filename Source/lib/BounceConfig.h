#pragma once

#include <functional>

#include <glm/vec3.hpp>

// How a watched value's pop looks: the scale targets of a growing and a shrinking pop, the
// container's resting scale, and the pause the shared queue keeps between pops.
template <typename T>
class BounceConfig {
public:
    float debounceTime = 0.05f;
    float increaseScaleFactor = 1.2f;
    float decreaseScaleFactor = 0.95f;
    glm::vec3 baseScale{1.0f};
    // Grow (true) or shrink (false) for a change from lastValue to newValue; unset always grows.
    std::function<bool(const T& newValue, const T& lastValue)> doPositiveBounce;
};
