/*
 * Moves one float towards a target by handing position and velocity to a solver. The constructor,
 * To and AddImpulse decide whether the spring is animating, and Tick steps the solver until the
 * rest test clears that flag. Start delays are measured on SpringClock's game time, not by adding
 * up the deltaTime passed to Tick.
 */
#include "Source/Springs/Spring.h"

#include <cmath>
#include <utility>

#include "Source/Springs/SpringClock.h"
#include "Source/Springs/SpringSolvers/ReactSpringSolver.h"

Spring::Spring(float fromIn, float toIn, std::shared_ptr<SpringConfig> configIn)
    : Spring(fromIn, toIn, std::move(configIn), std::make_shared<ReactSpringSolver>(1000.0f))
{
}

Spring::Spring(float fromIn, float toIn, std::shared_ptr<SpringConfig> configIn,
               std::shared_ptr<ISpringSolver> springSolverIn)
    : config(std::move(configIn)),
      to(toIn),
      from(fromIn),
      position(fromIn),
      isAnimating(fromIn != toIn),
      animateStartTime(SpringClock::GameTime()),
      springSolver(std::move(springSolverIn))
{
}

bool Spring::Tick(float deltaTime)
{
    if (!isAnimating) return false;
    // While the delay runs the result is false, the same as at rest, but isAnimating stays set.
    if (SpringClock::GameTime() < animateStartTime + delay) return false;
    // The rest test looks at the state the previous step left, before stepping again.
    if (std::fabs(velocity) <= config->precision * REST_VELOCITY_FACTOR && std::fabs(to - position) <= config->precision) {
        // The position is not snapped to the target: with a precision of 1e-5 it may stay up to
        // 1e-5 away, once the velocity is within 1e-6.
        isAnimating = false;
        return false;
    }
    springSolver->UpdateSpringPosition(from, to, deltaTime, position, velocity, *config);
    return true;
}

Spring& Spring::To(float value, float delayIn)
{
    // A NaN or infinite target would leave the spring broken for good; it is refused.
    if (!std::isfinite(value)) return *this;
    if (!std::isfinite(delayIn)) delayIn = 0;
    to = value;
    // The velocity is kept, so a spring retargeted in flight carries its speed into the new
    // motion.
    isAnimating = value != position;
    animateStartTime = SpringClock::GameTime();
    delay = delayIn;
    return *this;
}

Spring& Spring::Instant(float value)
{
    if (!std::isfinite(value)) return *this;
    position = value;
    isAnimating = false;
    return *this;
}

Spring& Spring::AddImpulse(float impulse)
{
    if (!std::isfinite(impulse)) return *this;
    velocity += impulse;
    // The target is unchanged, so a pushed spring swings back to it.
    isAnimating = impulse != 0;
    return *this;
}
