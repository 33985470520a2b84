/*
 * A spring drives the prop's uniform scale: the pointer handlers only give it a new target, while
 * Update advances it and copies its value to the transform. The spring is created in Start, so
 * every use after that checks for it first.
 */
#include "Source/environment/props/WiredEventInteractable.h"

#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Source/core/AudioManager.h"

void WiredEventInteractable::Start() {
    // Only x seeds the spring, and Update writes the result to all three axes, so uneven scaling
    // is lost.
    const float scale = GetTransform().localScale.x;
    hoverSpring = std::make_unique<Spring>(scale, scale, hoverSpringConfig);
}

void WiredEventInteractable::Update() {
    if (!hoverSpring) return;
    hoverSpring->Tick(engine::Time::DeltaTime());
    GetTransform().localScale = glm::vec3(hoverSpring->Get());
}

void WiredEventInteractable::OnHoverEnter() {
    if (AudioManager* audio = AudioManager::instance.Get()) AudioManager::PlaySound(audio->audioClips.buttonHover, GetGameObject());
    if (hoverSpring) hoverSpring->To(hoverScale, 0.0f);
    isHovered = true;
}

void WiredEventInteractable::OnHoverExit() {
    if (hoverSpring) hoverSpring->To(defaultScale, 0.0f);
    isHovered = false;
}

void WiredEventInteractable::OnInteractionDown(const glm::vec3& hitPoint) {
    (void)hitPoint;
    if (hoverSpring) hoverSpring->To(clickScale, 0.0f);
    PlayClick();
}

void WiredEventInteractable::OnInteractionUp() {
    // A release over the prop returns to hoverScale (1.1 by default); one after the pointer has
    // left settles at defaultScale.
    if (hoverSpring) hoverSpring->To(isHovered ? hoverScale : defaultScale, 0.0f);
    PlayClick();
}

void WiredEventInteractable::OnInteract(const glm::vec3& hitPoint) {
    (void)hitPoint;
    onInteracted.Invoke();
}

void WiredEventInteractable::PlayClick() {
    const AudioManager* audio = AudioManager::instance.Get();
    if (!audio) return;
    AudioConfig click;
    click.audioClip = audio->audioClips.clickSound;
    click.twoD = true;
    AudioManager::PlaySound(click, GetGameObject());
}
