/*
 * Builds a config on the heap; springs keep the pointer and read it at each step, so later changes
 * to it affect running springs.
 */
#include "Source/Springs/SpringConfig.h"

std::shared_ptr<SpringConfig> SpringConfig::Create(float tension, float friction, float mass, float trailDelay,
                                                   float precision)
{
    auto config = std::make_shared<SpringConfig>();
    config->tension = tension;
    config->friction = friction;
    config->mass = mass;
    config->trailDelay = trailDelay;
    config->precision = precision;
    return config;
}
