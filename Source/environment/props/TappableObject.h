#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Routine.h"
#include "Source/core/AudioConfig.h"
#include "Source/environment/props/Interactable.h"

// A short-lived effect a tappable prop spawns where it was touched.
struct VfxData {
    engine::Ref<engine::GameObject> prefab;
    glm::vec3 offset{0.0f};
    float duration = 2.0f;
};

// A prop that answers the press itself, not the tap: sounds and short-lived effects at the touch.
class TappableObject : public Interactable {
public:
    std::vector<AudioConfig> audioToPlay;
    std::vector<VfxData> vfx;

    void OnInteractionDown(const glm::vec3& hitPoint) override;

private:
    engine::Routine DestroyLater(engine::Ref<engine::GameObject> effect, float seconds);
};
