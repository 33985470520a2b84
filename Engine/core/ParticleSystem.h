#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"

namespace engine {

// A particle emitter without looks: each particle lives startLifetime seconds of scaled time from
// its emission and then dies. At most maxParticles are alive; emissions beyond that are dropped.
// Drawing and paths belong to the renderer back end; game code reads only the live count.
class ParticleSystem : public Component {
public:
    float startLifetime = 1.0f;
    std::size_t maxParticles = 1000;

    // Emits up to count particles at position; returns how many were emitted.
    std::size_t Emit(std::size_t count, const glm::vec3& position);
    std::size_t ParticleCount() const { return particles.size(); }
    // Removes every live particle at once.
    void Clear() { particles.clear(); }
    // Ages the particles by deltaTime seconds and removes those whose lifetime has run out.
    void Simulate(float deltaTime);

protected:
    void Update() override;

private:
    struct Particle {
        glm::vec3 position;
        float remaining;
    };
    std::vector<Particle> particles;
};

}  // namespace engine
