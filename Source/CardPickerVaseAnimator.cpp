/*
 * Drives the vase's scale and z rotation with two springs: the public calls only set targets, and
 * Update advances the springs and writes the transform. The methods that use the springs create
 * them on demand, so they may be called before Start.
 */
#include "Source/CardPickerVaseAnimator.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Source/data/GameTimeManager.h"

void CardPickerVaseAnimator::MaybeInitialize()
{
    if (scaleSpring) return;
    if (engine::GameObject* vase = vaseTransform.Get()) {
        defaultFacing = glm::degrees(glm::eulerAngles(vase->GetTransform().localRotation));
        // Brings negative angles into the range from 0 to below 360: -30 becomes 330.
        for (int i = 0; i < 3; ++i) defaultFacing[i] = std::fmod(defaultFacing[i] + 360.0f, 360.0f);
    }
    scaleSpring = std::make_unique<Spring>(1.0f, 1.0f, springConfig);
    rotationSpring = std::make_unique<Spring>(defaultFacing.z, defaultFacing.z, springConfig);
}

void CardPickerVaseAnimator::SetFacing(const glm::vec3& worldTarget)
{
    MaybeInitialize();
    const glm::vec3 own = GetTransform().GetPosition();
    // atan2 measures from the x axis, but the mouth points up at zero rotation: a target straight
    // above gives 90 - 90 = 0, one to the right gives -90.
    rotationSpring->To(glm::degrees(std::atan2(worldTarget.y - own.y, worldTarget.x - own.x)) - 90.0f, 0);
}

void CardPickerVaseAnimator::ResetFacing()
{
    MaybeInitialize();
    rotationSpring->To(defaultFacing.z, 0);
}

engine::Task<> CardPickerVaseAnimator::Bounce(engine::Ref<CardPickerVaseAnimator> vase, float bounceScale)
{
    if (CardPickerVaseAnimator* self = vase.Get()) {
        self->MaybeInitialize();
        self->scaleSpring->To(bounceScale, 0);
    }
    co_await GameTimeManager::Delay(0.2f, true);
    // The vase may be gone after the wait, so the reference is resolved again.
    if (CardPickerVaseAnimator* self = vase.Get()) self->scaleSpring->To(1.0f, 0);
}

void CardPickerVaseAnimator::Update()
{
    MaybeInitialize();
    // Unlike the rest of the picker, the vase moves on the game clock.
    const float deltaTime = engine::Time::DeltaTime();
    scaleSpring->Tick(deltaTime);
    rotationSpring->Tick(deltaTime);
    engine::GameObject* vase = vaseTransform.Get();
    if (!vase) return;
    const float v = scaleSpring->Get();
    // Width is the inverse of height, which keeps the area constant: a height of 1.25 gives a
    // width of 0.8.
    vase->GetTransform().localScale = {v != 0.0f ? 1.0f / v : 1.0f, v, 1.0f};
    vase->GetTransform().localRotation =
        glm::quat(glm::radians(glm::vec3(defaultFacing.x, defaultFacing.y, rotationSpring->Get())));
}
