/*
 * Samples the gradient at the fractional part of animateAmt, so 2.25 and -0.75 both read 0.25.
 */
#include "Source/lib/animations/GradienTextAnimator.h"

#include <cmath>

#include "Engine/core/Time.h"

void GradienTextAnimator::Update()
{
    if (engine::TextLabel* label = text.Get()) label->color = gradient.Evaluate(animateAmt - std::floor(animateAmt));
    animateAmt += engine::Time::UnscaledDeltaTime() * animateSpeed;
}
