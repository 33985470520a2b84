/*
 * Switches a lamp on and off. Start and Toggle both go through SetOn, so the flag, the lit objects
 * and the glow change together.
 */
#include "Source/environment/props/LampController.h"

#include "Source/core/AudioManager.h"

void LampController::Start() {
    if (engine::Renderer* renderer = lampRenderer.Get()) {
        // Copied so that this lamp's glow does not change others that share the material.
        lampMaterialToEdit = std::make_shared<engine::Material>(*renderer->GetMaterial());
        renderer->SetMaterial(lampMaterialToEdit);
    }
    // Applies the initial state silently, after the copy exists for SetOn to colour.
    SetOn(isOn, true);
}

void LampController::SetOn(bool on, bool skipSound) {
    isOn = on;
    if (!skipSound) AudioManager::PlaySound(on ? onAudio : offAudio, GetGameObject());
    for (const auto& object : enabledWhenOn)
        if (engine::GameObject* o = object.Get()) o->SetActive(on);
    if (lampMaterialToEdit)
        lampMaterialToEdit->SetColor(emissiveColorName, on ? emissiveColorWhenOn : engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void LampController::OnInteract(const glm::vec3& hitPoint) {
    (void)hitPoint;
    Toggle();
}

void LampController::Toggle() { SetOn(!isOn, false); }
