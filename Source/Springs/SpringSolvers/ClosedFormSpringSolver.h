#pragma once

#include "Source/Springs/SpringSolvers/ISpringSolver.h"

// The analytic damped-spring curve, timed from the solver's first call; a retargeted spring jumps.
class ClosedFormSpringSolver : public ISpringSolver {
public:
    void UpdateSpringPosition(float from, float to, float deltaTime, float& position, float& velocity,
                              const SpringConfig& springConfig) override;

    float totalTime = 0;
};
