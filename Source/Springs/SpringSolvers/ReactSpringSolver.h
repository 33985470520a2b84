#pragma once

#include "Source/Springs/SpringSolvers/ISpringSolver.h"

// Fixed-step integration that carries the fraction of a step over to the next frame, so a spring
// steps the same number of times per second at any frame rate.
class ReactSpringSolver : public ISpringSolver {
public:
    explicit ReactSpringSolver(float stepsPerSecond = 1000);

    void UpdateSpringPosition(float from, float to, float deltaTime, float& position, float& velocity,
                              const SpringConfig& springConfig) override;

    float stepsPerSecond;
    float oneOverStepsPerSecond;
    // Always in [0, 1).
    float numStepsRemainder = 0;
};
