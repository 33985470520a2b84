/*
 * Turns elapsed game time into a curve sample for the update callback, then signals completion, so
 * the final value is applied before the owner hears of the end.
 */
#include "Source/lib/animations/Interpolator.h"

#include <utility>

#include "Engine/core/Time.h"

Interpolator::Interpolator(engine::AnimationCurve curveIn, float durationIn, std::function<void(float)> onUpdateIn,
                           std::function<void()> onCompleteIn)
    : curve(std::move(curveIn)),
      duration(durationIn),
      onUpdate(std::move(onUpdateIn)),
      onComplete(std::move(onCompleteIn)),
      startTime(engine::Time::TimeSinceStart()) {}

void Interpolator::Evaluate(std::optional<float> startTimeOverride) {
    // With a start of 10 and a duration of 2, a clock of 11 gives 0.5 and a clock of 13 gives 1.5.
    const float t = (engine::Time::TimeSinceStart() - startTimeOverride.value_or(startTime)) / duration;
    if (onUpdate) onUpdate(curve.Evaluate(t));
    if (t >= 1.0f && onComplete) onComplete();
}
