#pragma once

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Source/environment/props/Interactable.h"

// Finds the prop under the pointer each frame and turns the pointer's hover, press and release
// into calls on it; a release after panning the camera is not a tap.
class EnvironmentInteractionHandler : public engine::Component {
public:
    static constexpr float MAX_CAM_DIST_SQR = 0.05f;
    static constexpr float RAY_LENGTH = 2000.0f;

    struct PropHit {
        Interactable* prop = nullptr;
        glm::vec3 hitPoint{0.0f};
    };
    // The prop the pointer ray meets first, looking through the jester's and the coins' colliders.
    static PropHit PropUnderPointer();
    // Every layer but "Jester Collider" and "Coin Collider", looked up by name.
    static unsigned PropLayerMask();

    engine::Ref<Interactable> currentHoveredInteractable;
    engine::Ref<Interactable> currentMouseDownInteractable;
    glm::vec3 camPosOnMouseDown{0.0f};

protected:
    void Update() override;

private:
    void HoverStep(Interactable* prop);
    void PressStep(Interactable* prop, const glm::vec3& hitPoint);
    void ReleaseStep(Interactable* prop, const glm::vec3& hitPoint);
};
