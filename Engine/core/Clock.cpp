/*
 * Advances scaled, unscaled and fixed time from raw frame lengths. BeginFrame moves time on, then
 * BeginFixedStep is called until it returns false, with EndFixedStep after each step so DeltaTime
 * and Time go back to frame values.
 */
#include "Engine/core/Clock.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void Clock::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) throw std::invalid_argument("time scale must be finite and not negative");
    timeScale = scale;
}

void Clock::SetFixedDeltaTime(float step) {
    if (!std::isfinite(step) || step <= 0.0f) throw std::invalid_argument("fixed step must be positive");
    fixedDeltaTime = step;
}

void Clock::SetMaximumDeltaTime(float limit) {
    if (!std::isfinite(limit) || limit <= 0.0f) throw std::invalid_argument("maximum frame time must be positive");
    maximumDeltaTime = limit;
}

void Clock::BeginFrame(float rawDelta) {
    float clamped = std::isfinite(rawDelta) ? rawDelta : 0.0f;
    if (clamped < 0.0f) clamped = 0.0f;
    if (clamped > maximumDeltaTime) clamped = maximumDeltaTime;
    ++frameCount;
    unscaledDeltaTime = clamped;
    deltaTime = clamped * timeScale;
    unscaledTime += clamped;
    time += deltaTime;
}

bool Clock::BeginFixedStep() {
    // Leftover time carries to later frames: at time 0.05 with step 0.02, steps run to 0.02 and
    // 0.04, and the next waits for 0.06.
    if (fixedTime + fixedDeltaTime > time) return false;
    fixedTime += fixedDeltaTime;
    ++fixedStepCount;
    inFixedStep = true;
    return true;
}

}  // namespace engine
