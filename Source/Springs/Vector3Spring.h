#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Source/Springs/ISpring.h"
#include "Source/Springs/Spring.h"

// Three float springs, one per axis, sharing one config and one solver.
class Vector3Spring : public ISpring<glm::vec3> {
public:
    // The three axes share a new solver at 1000 steps per second.
    Vector3Spring(const glm::vec3& from, const glm::vec3& to, std::shared_ptr<SpringConfig> config);
    Vector3Spring(const glm::vec3& from, const glm::vec3& to, std::shared_ptr<SpringConfig> config,
                  std::shared_ptr<ISpringSolver> springSolver);

    // Ticks x, y and z in that order, always all three; they draw on the solver's one remainder.
    bool Tick(float deltaTime) override;
    Vector3Spring& To(glm::vec3 value, float delay) override;
    Vector3Spring& Instant(glm::vec3 value) override;
    glm::vec3 Get() const override;
    glm::vec3 GetVelocity() const override;
    // Each axis gets its own component, so a zero component stops that axis.
    Vector3Spring& AddImpulse(glm::vec3 impulse) override;

    Spring xSpring;
    Spring ySpring;
    Spring zSpring;
};
