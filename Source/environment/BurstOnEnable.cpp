/*
 * Emits count particles at the object's current position on each enable; without a particle system
 * nothing happens.
 */
#include "Source/environment/BurstOnEnable.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Transform.h"

void BurstOnEnable::OnEnable() {
    if (auto* system = GetGameObject()->GetComponent<engine::ParticleSystem>())
        system->Emit(count, GetTransform().GetPosition());
}
