/*
 * Emits, moves and retires particles on the CPU. Emit draws each particle's starting values from
 * the system's own random state, and Update passes the frame's time step to Simulate, which runs
 * Advance on each particle and packs the survivors together. Death callbacks come last, working
 * from copies of the dead particles.
 */
#include "Engine/core/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"

namespace engine {

std::size_t ParticleSystem::Emit(std::size_t count, const glm::vec3& position) {
    return Emit(count, position, glm::vec4(0.0f));
}

std::size_t ParticleSystem::Emit(std::size_t count, const glm::vec3& position, const glm::vec4& customData) {
    // The comparison comes first because the sizes are unsigned: if maxParticles was lowered below
    // the live count, the subtraction would wrap to a huge room. With 990 alive of 1000, a request
    // for 50 emits 10.
    const std::size_t room = particles.size() < maxParticles ? maxParticles - particles.size() : 0;
    const std::size_t emitted = std::min(count, room);
    particles.reserve(particles.size() + emitted);
    for (std::size_t i = 0; i < emitted; ++i) {
        Particle particle;
        glm::vec3 direction;
        particle.position = position + StartOffsetAndDirection(direction);
        particle.velocity = direction * startSpeed.At(NextRandom());
        // One draw serves all channels, so the colour lies on the straight line between the two
        // ends.
        particle.startColor = startColorA + (startColorB - startColorA) * NextRandom();
        particle.startSize = startSize.At(NextRandom());
        particle.rotation = startRotation.At(NextRandom());
        particle.lifetime = startLifetime.At(NextRandom());
        particle.customData = customData;
        // Ids keep rising across Clear, and dropped emissions use none up.
        particle.id = nextId++;
        particles.push_back(particle);
    }
    return emitted;
}

void ParticleSystem::Simulate(float deltaTime) {
    // A negative or non-finite step counts as zero, so it cannot spoil ages and positions.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    const GameObject* targetObject = flyTarget.Get();
    const glm::vec3 targetPosition = targetObject ? targetObject->GetTransform().GetPosition() : glm::vec3(0.0f);
    // Without a live target, particles go back to gravity and lifetime. Age keeps growing in
    // flight, so one already past its lifetime dies on the first step after the target is gone.
    const glm::vec3* target = targetObject ? &targetPosition : nullptr;

    // Survivors are compacted in place, so emission order (and the death order) is kept.
    std::size_t kept = 0;
    std::vector<Particle> dead;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        if (Advance(particles[i], deltaTime, target))
            particles[kept++] = particles[i];
        else if (onParticleDeath)
            dead.push_back(particles[i]);
    }
    particles.resize(kept);
    // Callbacks run after the list is consistent: they may emit or clear.
    for (const Particle& particle : dead) onParticleDeath(particle);
}

// Returns false when the particle has died and should be dropped from the list.
bool ParticleSystem::Advance(Particle& particle, float deltaTime, const glm::vec3* target) {
    particle.age += deltaTime;
    if (target && particle.age >= flyDelay) {
        const glm::vec3 toTarget = *target - particle.position;
        // At flySpeed 10 and a step of 0.05 s the reach is 0.5 units, which outweighs an
        // arrivalDistance of 0.1 and stops fast particles from jumping past the target. Returning
        // here at distance zero also keeps the division below valid.
        const float distance = glm::length(toTarget);
        // Arriving includes reaching the target within this step.
        if (distance <= std::max(arrivalDistance, flySpeed * deltaTime)) return false;
        const glm::vec3 wanted = toTarget / distance * flySpeed;
        // Closes a share of the gap to the wanted velocity: steering 6 over 0.02 s closes 12
        // percent. The cap at 1 prevents overshoot on long steps.
        particle.velocity += (wanted - particle.velocity) * std::min(1.0f, flySteering * deltaTime);
        particle.position += particle.velocity * deltaTime;
        return true;
    }
    // Lifetime counts only before flight begins: with lifetime 1 and flyDelay 2 the particle dies
    // at age 1 without ever flying.
    if (particle.age >= particle.lifetime) return false;
    particle.velocity += gravity * deltaTime;
    particle.position += particle.velocity * deltaTime;
    return true;
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

// The state must never be zero, because shifting and xoring zero gives zero forever; Seed
// therefore turns 0 into 1.
float ParticleSystem::NextRandom() {
    // xorshift32: cheap, and separate from the game's own sequence so effects never change outcomes.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return static_cast<float>(randomState >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 ParticleSystem::NextInBall() {
    // Draws points in the enclosing cube until one falls inside the ball. About 52 percent do, so
    // the number of draws used varies from call to call.
    for (;;) {
        const glm::vec3 p(NextRandom() * 2.0f - 1.0f, NextRandom() * 2.0f - 1.0f, NextRandom() * 2.0f - 1.0f);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 ParticleSystem::StartOffsetAndDirection(glm::vec3& direction) {
    const float axisLength = glm::length(shapeAxis);
    const glm::vec3 axis = axisLength > 0.0f ? shapeAxis / axisLength : glm::vec3(0.0f, 1.0f, 0.0f);
    switch (shape) {
    case Shape::Point:
        direction = axis;
        return glm::vec3(0.0f);
    case Shape::Sphere: {
        const glm::vec3 p = NextInBall();
        const float length = glm::length(p);
        // A point at the very centre has no outward direction, so it takes the axis.
        direction = length > 1e-6f ? p / length : axis;
        return p * shapeRadius;
    }
    case Shape::Box: {
        direction = axis;
        return glm::vec3(NextRandom() - 0.5f, NextRandom() - 0.5f, NextRandom() - 0.5f) * shapeBoxSize;
    }
    case Shape::Cone: {
        // A direction within the cone's angle around the axis, starting on its base disc.
        const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        // The helper is chosen so that it is never parallel to the axis; a parallel one would give
        // a zero cross product that cannot be normalised.
        const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
        const glm::vec3 v = glm::cross(axis, u);
        const float around = NextRandom() * glm::two_pi<float>();
        // The square root spreads starts evenly over the disc: a quarter of the draws fall below
        // 0.25 and land within half the radius, which holds a quarter of the area.
        const float spread = std::sqrt(NextRandom());
        const glm::vec3 radial = u * std::cos(around) + v * std::sin(around);
        // The same spread sets the tilt, so particles starting nearer the rim lean further out: at
        // 25 degrees, a spread of 0.5 tilts by 12.5.
        const float tilt = glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f)) * spread;
        direction = axis * std::cos(tilt) + radial * std::sin(tilt);
        return radial * (shapeRadius * spread);
    }
    }
    direction = axis;
    return glm::vec3(0.0f);
}

}  // namespace engine
