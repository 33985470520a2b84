/*
 * Converts between a transform's local values and world space by recursing up the parent chain.
 * Nothing is cached, so each world read reflects the ancestors' current values and costs more the
 * deeper the object sits.
 */
#include "Engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "Engine/core/GameObject.h"

namespace engine {

Transform* Transform::GetParent() const {
    GameObject* parent = owner.GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    // Points are scaled first, then rotated, then moved: with scale 2, no rotation and position x
    // = 5, local x = 1 becomes 2, then 7.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m = m * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = GetParent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Needs non-zero scales along the whole chain, as a zero scale has no inverse.
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = GetParent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::GetRotation() const {
    const Transform* parent = GetParent();
    return parent ? parent->GetRotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = GetParent();
    // Undoes the parent's rotation first: for a parent at 90 degrees and a world target of 120
    // about the same axis, the local rotation is 30.
    localRotation = parent ? glm::inverse(parent->GetRotation()) * world : world;
}

glm::vec3 Transform::GetLossyScale() const {
    const Transform* parent = GetParent();
    return parent ? parent->GetLossyScale() * localScale : localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // A w of 1 lets the matrix's translation apply to the point.
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return GetRotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(GetRotation()) * world;
}

}  // namespace engine
