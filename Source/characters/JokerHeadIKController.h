#pragma once

#include <glm/vec3.hpp>

#include "Engine/core/Animator.h"
#include "Engine/core/AnimatorIKReceiver.h"
#include "Engine/core/Camera.h"
#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"

// Turns the jester's head toward the player's pointer: the pointer is cast onto an upright plane in
// front of the jester, and the look target eases toward that point every frame.
class JokerHeadIKController : public engine::Component, public engine::AnimatorIKReceiver {
public:
    // A point of the look plane, whose normal is the world forward axis.
    glm::vec3 planeHeight{0.0f};
    float weight = 1.0f;
    float bodyWeight = 0.3f;
    float headWeight = 1.0f;
    float eyesWeight = 1.0f;
    float clampWeight = 0.5f;
    float snapFactor = 0.5f;
    // The camera the player looks through; none looks at the jester itself.
    const engine::Camera* camera = nullptr;
    engine::Ref<engine::Animator> animator;
    // The smoothed look target.
    glm::vec3 currentLookLocation{0.0f};

    void OnAnimatorIK(int layerIndex) override;
    // Where the pointer's ray meets the look plane; the jester's own position when it misses.
    glm::vec3 CursorToWorldOnPlaneZ() const;

protected:
    void Start() override;
};
