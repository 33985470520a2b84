/*
 * Turns the object each frame by speed times frame time, or in fixed mode adds that to a running
 * angle and sets the rotation from it.
 */
#include "Source/lib/animations/Rotator.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"

namespace {

// Euler angles in degrees applied about z, then x, then y.
glm::quat FromEuler(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace

void Rotator::Update()
{
    const float dt = engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();
    if (fixedRotation) {
        rotAmt += rotateSpeed * dt;
        const float length = glm::length(rotateAxis);
        // A zero axis cannot be normalised, so the rotation is left alone while the angle still
        // grows.
        if (length > 0.0f) transform.SetRotation(glm::angleAxis(glm::radians(rotAmt), rotateAxis / length));
    } else {
        const glm::quat turn = FromEuler(rotateAxis * (rotateSpeed * dt));
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        if (space == Space::Self)
            transform.localRotation = transform.localRotation * turn;
        else
            transform.SetRotation(turn * transform.GetRotation());
    }
    // Raised after the turn, so this frame still used the old speed.
    rotateSpeed += rotationAcceleration * dt;
}
