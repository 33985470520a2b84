/*
 * Advances a spring each frame and tilts the plushie by its position; hits only add an impulse.
 */
#include "Source/characters/JokerPlushieManager.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/core/Time.h"

void JokerPlushieManager::Awake() { spring = std::make_unique<Spring>(0.0f, 0.0f, springConfig); }

void JokerPlushieManager::Update()
{
    spring->Tick(engine::Time::DeltaTime());
    GetTransform().localRotation = glm::quat(glm::vec3(glm::radians(spring->position), 0.0f, 0.0f));
}

void JokerPlushieManager::PlayDamageAnim()
{
    // A hit that comes before Awake has no spring to kick.
    if (spring) spring->AddImpulse(damageImpactImpulse);
}
