/*
 * On each IK callback, casts the pointer through the camera onto a plane of constant Z, eases a
 * stored target toward the hit and gives it to the animator as the look-at position.
 */
#include "Source/characters/JokerHeadIKController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "Engine/core/Input.h"

void JokerHeadIKController::Start()
{
    if (!animator) animator = GetComponent<engine::Animator>();
}

void JokerHeadIKController::OnAnimatorIK(int layerIndex)
{
    (void)layerIndex;
    engine::Animator* body = animator.Get();
    if (!body) return;
    body->SetLookAtWeight(weight, bodyWeight, headWeight, eyesWeight, clampWeight);
    const glm::vec3 target = CursorToWorldOnPlaneZ();
    // Closes a fixed share of the gap per call: at snapFactor 0.5 a gap of 8 becomes 4, then 2.
    // The clamp prevents overshooting.
    currentLookLocation += (target - currentLookLocation) * std::clamp(snapFactor, 0.0f, 1.0f);
    body->SetLookAtPosition(currentLookLocation);
}

glm::vec3 JokerHeadIKController::CursorToWorldOnPlaneZ() const
{
    const glm::vec3 own = GetTransform().GetPosition();
    if (!camera) return own;
    const glm::vec2 pointer = engine::Input::GetPointerPosition();
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(pointer, 0.0f));
    const glm::vec3 normal{0.0f, 0.0f, 1.0f};
    const float denominator = glm::dot(normal, ray.direction);
    // Parallel when the dot product is approximately 0, by the engine's usual float comparison.
    const float tolerance =
        std::max(1e-6f * std::fabs(denominator), 8.0f * std::numeric_limits<float>::denorm_min());
    if (std::fabs(denominator) < tolerance) return own;
    // An origin at z = -10, a direction z of 0.5 and a plane at 0 give 10 / 0.5 = 20. A negative
    // distance means the plane lies behind the ray.
    const float distance = glm::dot(planeHeight - ray.origin, normal) / denominator;
    return distance > 0.0f ? ray.GetPoint(distance) : own;
}
