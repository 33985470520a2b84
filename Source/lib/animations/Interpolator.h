#pragma once

#include <functional>
#include <optional>

#include "Engine/core/AnimationCurve.h"

// Samples a curve over a fixed duration of scaled game time; the owner evaluates it once a frame.
class Interpolator {
public:
    engine::AnimationCurve curve;
    float duration = 1.0f;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    float startTime;

    // Stamps the start with the scaled game time now.
    Interpolator(engine::AnimationCurve curve, float duration, std::function<void(float)> onUpdate,
                 std::function<void()> onComplete = nullptr);

    // Samples the curve at the elapsed fraction (not clamped) since start, or since startTimeOverride;
    // from the end on, onComplete runs at every call.
    void Evaluate(std::optional<float> startTimeOverride = std::nullopt);
};
