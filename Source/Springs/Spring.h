#pragma once

#include <memory>

#include "Source/Springs/ISpring.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/Springs/SpringSolvers/ISpringSolver.h"

// A damped spring on one float, the only spring that does physics.
class Spring : public ISpring<float> {
public:
    // Rest tolerance on the velocity, as a fraction of the config's precision.
    static constexpr float REST_VELOCITY_FACTOR = 0.1f;

    // Uses a solver of its own at 1000 steps per second.
    Spring(float from, float to, std::shared_ptr<SpringConfig> config);
    Spring(float from, float to, std::shared_ptr<SpringConfig> config, std::shared_ptr<ISpringSolver> springSolver);

    bool Tick(float deltaTime) override;
    // To, Instant and AddImpulse refuse non-finite values and leave the spring as it was.
    Spring& To(float value, float delay) override;
    Spring& Instant(float value) override;
    float Get() const override { return position; }
    float GetVelocity() const override { return velocity; }
    Spring& AddImpulse(float impulse) override;

    std::shared_ptr<SpringConfig> config;
    float delay = 0;
    // Value units per solver step.
    float velocity = 0;
    float to;
    float from;
    float position;
    bool isAnimating;
    // Game time of the construction or the last To.
    float animateStartTime;
    std::shared_ptr<ISpringSolver> springSolver;
};
