#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Source/Springs/ISpring.h"
#include "Source/Springs/Spring.h"

// A rotation animated by three float springs holding a rotation vector (axis times angle) relative
// to the rotation at the last retarget; it always turns the short way.
class QuaternionSpring : public ISpring<glm::quat> {
public:
    QuaternionSpring(const glm::quat& from, const glm::quat& to, std::shared_ptr<SpringConfig> config);
    QuaternionSpring(const glm::quat& from, const glm::quat& to, std::shared_ptr<SpringConfig> config,
                     std::shared_ptr<ISpringSolver> solver);

    bool Tick(float deltaTime) override;
    // Re-bases on the current rotation and springs the remaining turn.
    QuaternionSpring& To(glm::quat value, float delay) override;
    QuaternionSpring& Instant(glm::quat value) override;
    glm::quat Get() const override { return current; }
    // A rotation has no quaternion velocity: these throw std::logic_error. Use GetAngularSpeed.
    glm::quat GetVelocity() const override;
    ISpring<glm::quat>& AddImpulse(glm::quat impulse) override;

    // Radians per solver step.
    float GetAngularSpeed() const;
    glm::vec3 GetAngularVelocity() const;

    static glm::quat NormalizeSafe(const glm::quat& q);
    static glm::quat InverseSafe(const glm::quat& q);
    static glm::quat EnsureShortestArc(const glm::quat& q);
    static glm::quat Exp(const glm::vec3& r);
    static glm::vec3 Log(const glm::quat& q);

    Spring x;
    Spring y;
    Spring z;
    std::shared_ptr<SpringConfig> config;
    std::shared_ptr<ISpringSolver> solver;
    glm::quat qBase;
    glm::quat current;
};
