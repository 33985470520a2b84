#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Material.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Renderer.h"
#include "Source/core/AudioConfig.h"
#include "Source/environment/props/Interactable.h"

// A lamp that a tap switches on and off: its glow, the objects lit by it and a click each way.
class LampController : public Interactable {
public:
    engine::Ref<engine::Renderer> lampRenderer;
    std::vector<engine::Ref<engine::GameObject>> enabledWhenOn;
    std::string emissiveColorName = "_Emissive_Color";
    AudioConfig onAudio;
    AudioConfig offAudio;
    engine::Color emissiveColorWhenOn{1.0f};
    bool isOn = true;
    std::shared_ptr<engine::Material> lampMaterialToEdit;

    void OnInteract(const glm::vec3& hitPoint) override;
    void SetOn(bool on, bool skipSound);
    void Toggle();

protected:
    void Start() override;
};
