#include "Engine/core/ParticleSystem.h"

#include <algorithm>

#include "Engine/core/Time.h"

namespace engine {

std::size_t ParticleSystem::Emit(std::size_t count, const glm::vec3& position) {
    const std::size_t room = particles.size() < maxParticles ? maxParticles - particles.size() : 0;
    const std::size_t emitted = std::min(count, room);
    for (std::size_t i = 0; i < emitted; ++i) particles.push_back(Particle{position, startLifetime});
    return emitted;
}

void ParticleSystem::Simulate(float deltaTime) {
    for (Particle& particle : particles) particle.remaining -= deltaTime;
    std::erase_if(particles, [](const Particle& particle) { return particle.remaining <= 0.0f; });
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

}  // namespace engine
