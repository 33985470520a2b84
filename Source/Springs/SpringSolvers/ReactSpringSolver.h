#pragma once

#include "Source/Springs/SpringSolvers/ISpringSolver.h"

// Fixed-step integration that carries the fraction of a step over to the next frame, so a spring
// steps the same number of times per second at any frame rate.
class ReactSpringSolver : public ISpringSolver {
public:
    // The longest frame one call integrates (the engine's own frame clamp); longer ones, and
    // non-finite ones, are cut to it or to nothing.
    static constexpr float MAX_DELTA_TIME = 1.0f / 3.0f;

    explicit ReactSpringSolver(float stepsPerSecond = 1000);

    void UpdateSpringPosition(float from, float to, float deltaTime, float& position, float& velocity,
                              const SpringConfig& springConfig) override;

    float stepsPerSecond;
    float oneOverStepsPerSecond;
    // Always in [0, 1).
    float numStepsRemainder = 0;
};
