#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/MinMax.h"
#include "Engine/core/Ref.h"

namespace engine {

// A CPU particle emitter. Particles start from the emitter's shape around the emission point with
// drawn speed, size, colour and lifetime, fall with gravity, and die when their lifetime runs out
// or, with a fly target, when they reach it. At most maxParticles are alive; emissions beyond that
// are dropped. The particle renderer draws them; game code reads the live count and death callbacks.
class ParticleSystem : public Component {
public:
    enum class Shape { Point, Sphere, Cone, Box };

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        Color startColor{1.0f};
        float startSize = 1.0f;
        float rotation = 0.0f;
        float lifetime = 1.0f;
        float age = 0.0f;
        // Whatever the emitter's owner wants to carry with the particle.
        glm::vec4 customData{0.0f};
        // Emission order within this system, from 0.
        std::uint64_t id = 0;

        // How far through its life the particle is, 0 to 1.
        float Progress() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    };

    MinMax startLifetime{1.0f};
    MinMax startSpeed{0.0f};
    MinMax startSize{1.0f};
    // Degrees about the view axis.
    MinMax startRotation{0.0f};
    // Each particle's colour is drawn between these two.
    Color startColorA{1.0f};
    Color startColorB{1.0f};
    // What size and alpha are multiplied by at the end of a life, reached linearly.
    float endSizeFactor = 1.0f;
    float endAlphaFactor = 1.0f;
    // World units per second squared.
    glm::vec3 gravity{0.0f};
    std::size_t maxParticles = 1000;
    bool useUnscaledTime = false;

    Shape shape = Shape::Point;
    // Sphere and cone: the radius particles start within; box: its size.
    float shapeRadius = 1.0f;
    glm::vec3 shapeBoxSize{1.0f};
    // The cone opens this many degrees around shapeAxis; other shapes throw particles outward.
    float shapeAngle = 25.0f;
    glm::vec3 shapeAxis{0.0f, 1.0f, 0.0f};

    // With a target, each particle steers to it after flyDelay seconds of its life, at flySpeed
    // world units per second, and dies on arrival (within arrivalDistance) whatever its lifetime.
    Ref<GameObject> flyTarget;
    float flyDelay = 0.0f;
    float flySpeed = 10.0f;
    // How quickly a particle's velocity turns to the target, per second.
    float flySteering = 6.0f;
    float arrivalDistance = 0.1f;

    // Called for every particle that dies of age or arrival (not for Clear), oldest first.
    std::function<void(const Particle&)> onParticleDeath;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

    // Emits up to count particles from the shape around position; returns how many were emitted.
    std::size_t Emit(std::size_t count, const glm::vec3& position);
    std::size_t Emit(std::size_t count, const glm::vec3& position, const glm::vec4& customData);
    std::size_t ParticleCount() const { return particles.size(); }
    std::span<const Particle> GetParticles() const { return particles; }
    std::span<Particle> GetParticles() { return particles; }
    // Removes every live particle at once, without death callbacks.
    void Clear() { particles.clear(); }
    // Moves and ages the particles by deltaTime seconds and removes those that died.
    void Simulate(float deltaTime);
    // Restarts the system's own random sequence (it never draws from the game's).
    void Seed(std::uint32_t seed) { randomState = seed ? seed : 1u; }

protected:
    void Update() override;

private:
    float NextRandom();
    glm::vec3 NextInBall();
    glm::vec3 StartOffsetAndDirection(glm::vec3& direction);
    bool Advance(Particle& particle, float deltaTime, const glm::vec3* target);

    std::vector<Particle> particles;
    std::uint64_t nextId = 0;
    std::uint32_t randomState = 0x9e3779b9u;
};

}  // namespace engine
