/*
 * Evaluates the damped-oscillator formula at the accumulated time instead of integrating. The
 * incoming position and velocity are overwritten without being read, so the result depends only on
 * from, to, the config and totalTime.
 */
#include "Source/Springs/SpringSolvers/ClosedFormSpringSolver.h"

#include <cmath>

#include "Source/Springs/SpringConfig.h"

void ClosedFormSpringSolver::UpdateSpringPosition(float from, float to, float deltaTime, float& position,
                                                  float& velocity, const SpringConfig& springConfig)
{
    totalTime += deltaTime;
    const float t = totalTime;
    const float omega0 = std::sqrt(springConfig.tension / springConfig.mass);
    // The damping ratio picks the branch: below 1 the spring overshoots, above 1 it creeps in, at
    // 1 it is critically damped. Tension 600, friction 30 and mass 1 give 30 / (2 * 24.49), about
    // 0.61.
    const float zeta = springConfig.friction / (2.0f * std::sqrt(springConfig.mass * springConfig.tension));
    const float x0 = to - from;

    float displacement = 0;
    // The rate of change of the displacement: how fast the value closes in on the target.
    float displacementRate = 0;
    if (zeta < 1.0f) {
        const float omegaD = omega0 * std::sqrt(1.0f - zeta * zeta);
        const float decay = std::exp(-zeta * omega0 * t);
        // This factor makes the rate zero at t = 0, so the curve starts from rest.
        const float b = zeta * omega0 * x0 / omegaD;
        const float c = std::cos(omegaD * t);
        const float s = std::sin(omegaD * t);
        displacement = decay * (x0 * c + b * s);
        displacementRate = -zeta * omega0 * displacement + decay * (-x0 * omegaD * s + b * omegaD * c);
    } else if (zeta > 1.0f) {
        const float omegaD = omega0 * std::sqrt(zeta * zeta - 1.0f);
        const float r1 = -zeta * omega0 - omegaD;
        const float r2 = omegaD - zeta * omega0;
        // Splits x0 between the two exponentials so that k * r1 + (x0 - k) * r2 is zero, again a
        // start from rest.
        const float k = r2 * x0 / (2.0f * omegaD);
        displacement = k * std::exp(r1 * t) + (x0 - k) * std::exp(r2 * t);
        displacementRate = k * r1 * std::exp(r1 * t) + (x0 - k) * r2 * std::exp(r2 * t);
    } else {
        const float decay = std::exp(-omega0 * t);
        displacement = x0 * (1.0f + omega0 * t) * decay;
        displacementRate = -x0 * omega0 * omega0 * t * decay;
    }
    position = to - displacement;
    // The displacement is measured from the value to the target, hence the flipped sign.
    velocity = -displacementRate;
}
