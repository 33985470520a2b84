/*
 * Turns the frame time into whole fixed steps, keeps the leftover fraction for the next call, and
 * in each step updates the velocity before the position.
 */
#include "Source/Springs/SpringSolvers/ReactSpringSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Source/Springs/SpringConfig.h"

ReactSpringSolver::ReactSpringSolver(float stepsPerSecondIn)
    : stepsPerSecond(stepsPerSecondIn), oneOverStepsPerSecond(1.0f / stepsPerSecondIn)
{
}

void ReactSpringSolver::UpdateSpringPosition(float /*from*/, float to, float deltaTime, float& position,
                                             float& velocity, const SpringConfig& springConfig)
{
    // A stalled or broken frame time must not run thousands of steps or poison the remainder.
    if (!(deltaTime > 0.0f)) deltaTime = 0.0f;
    deltaTime = std::min(deltaTime, MAX_DELTA_TIME);
    // At 1000 steps per second, a 16.7 ms frame with a remainder of 0.5 gives 17.2: 17 steps run
    // and 0.2 is carried over.
    const float steps = stepsPerSecond * deltaTime + numStepsRemainder;
    const auto numSteps = static_cast<std::int32_t>(std::floor(steps));
    numStepsRemainder = steps - static_cast<float>(numSteps);
    if (numSteps <= 0) return;

    const float h = oneOverStepsPerSecond;
    for (std::int32_t i = 0; i < numSteps; ++i) {
        // Velocity is per step, so tension scales with h squared and friction with h: at h =
        // 0.001, 600 becomes 0.0006 and 30 becomes 0.03.
        const float acceleration =
            ((h * -(springConfig.tension * h)) * (position - to) - (h * springConfig.friction) * velocity) /
            springConfig.mass;
        velocity = velocity + acceleration;
        position = position + velocity;
    }
}
