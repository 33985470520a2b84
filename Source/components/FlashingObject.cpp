/*
 * Awake gives the renderer a private copy of its material, or a new one if it had none, and Update
 * writes one colour into it; without a renderer, no copy exists and Update does nothing.
 */
#include "Source/components/FlashingObject.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Time.h"

void FlashingObject::Awake() {
    engine::Renderer* target = renderer.Get();
    if (!target) target = GetComponent<engine::Renderer>();
    if (!target) return;
    renderer = target;
    const std::shared_ptr<engine::Material>& shared = target->GetMaterial();
    material = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
    target->SetMaterial(material);
}

void FlashingObject::Update() {
    if (!material) return;
    if (!isFlashing) {
        material->SetColor(shaderProperty, minFlashColor);
        return;
    }
    // Shifts the sine from -1..1 to 0..1, so a sine of 0 gives 0.5, midway between the two
    // colours.
    const float p = std::clamp((std::sin((delay + engine::Time::TimeSinceStart()) * flashSpeed) + 1.0f) * 0.5f, 0.0f, 1.0f);
    material->SetColor(shaderProperty, minFlashColor + (maxFlashColor - minFlashColor) * p);
}
