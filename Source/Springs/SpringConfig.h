#pragma once

#include <memory>

// The physical parameters of a spring, shared by every spring that uses it.
class SpringConfig {
public:
    float tension = 600;
    float friction = 30;
    float mass = 1;
    // Rest tolerance on the distance to the target, in value units.
    float precision = 1e-5f;
    // Seconds of delay per position in a staggered group; springs themselves never read it.
    float trailDelay = 0.1f;

    // Note the order: the trail delay comes before the precision.
    static std::shared_ptr<SpringConfig> Create(float tension, float friction, float mass, float trailDelay,
                                                float precision);
};
