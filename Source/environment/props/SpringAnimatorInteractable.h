#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "Source/environment/props/Interactable.h"
#include "Source/environment/props/SpringAnimator.h"

// A prop that plays its spring animations when tapped.
class SpringAnimatorInteractable : public Interactable {
public:
    std::vector<engine::Ref<SpringAnimator>> springAnimators;

    void OnInteract(const glm::vec3& hitPoint) override;
    // Starts every animator in list order without waiting for any.
    void Trigger();
};
