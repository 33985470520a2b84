/*
 * Fires a particle burst with sounds, then pays and reports after a delay. Taps and the automatic
 * timer share Trigger, which ignores calls while particles from the listed systems are still
 * alive.
 */
#include "Source/environment/props/TriggerParticlesInteractable.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Engine/core/Waits.h"
#include "Source/core/AudioManager.h"
#include "Source/environment/props/PayoutObjectHelper.h"
#include "Source/quests/QuestManager.h"

void TriggerParticlesInteractable::Update() {
    const float period = PayoutObjectHelper::GetAutoInteractSpeed(payoutObject.payoutObjectType);
    const float now = engine::Time::TimeSinceStart();
    if (period > 0.0f && now - lastTriggerTime >= period) {
        // Restarted even when Trigger ignores the call, so a skipped burst waits a full period.
        lastTriggerTime = now;
        Trigger();
    }
}

void TriggerParticlesInteractable::OnInteract(const glm::vec3& hitPoint) {
    (void)hitPoint;
    Trigger();
}

bool TriggerParticlesInteractable::IsPlaying() const {
    // Empty references are passed over; if no system is left, this reports not playing and
    // triggers are not held back.
    for (const auto& system : particles)
        if (const engine::ParticleSystem* p = system.Get(); p && p->ParticleCount() > 0) return true;
    return false;
}

void TriggerParticlesInteractable::Trigger() {
    if (IsPlaying()) return;
    for (const auto& system : particles)
        if (engine::ParticleSystem* p = system.Get()) p->Emit(burstCount, p->GetTransform().GetPosition());
    for (AudioConfig& sound : audioOnPlay) AudioManager::PlaySound(sound, GetGameObject());
    StartRoutine(PayLater());
}

engine::Routine TriggerParticlesInteractable::PayLater() {
    // Each accepted trigger has its own wait, so payout and progress come once per burst,
    // moneyEarnDelay seconds after it.
    co_await engine::WaitForSeconds(moneyEarnDelay);
    PayoutObjectHelper::MaybeTriggerPayout(payoutObject, 1.0f);
    QuestManager::AddObjectiveProgress(questObjectiveType, 1.0f);
}
