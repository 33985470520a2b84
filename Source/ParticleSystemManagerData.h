#pragma once

#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Ref.h"

// A decoration particle system that fires a fixed number of particles with each main emission.
struct ParticleSystemManagerData {
    engine::Ref<engine::ParticleSystem> subSystem;
    int numToEmit = 0;
};
