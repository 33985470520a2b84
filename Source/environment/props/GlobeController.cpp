/*
 * Taps add speed to the rotators, and each frame turns them, eases their speed toward an automatic
 * one and counts the rotation since the last trigger. Enough rotation fires the event, the payout
 * and quest progress, in that order. The canRotate flag blocks taps and triggers while the
 * trigger's animations run, though the turning itself goes on.
 */
#include "Source/environment/props/GlobeController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Source/core/AudioManager.h"
#include "Source/environment/props/PayoutObjectHelper.h"
#include "Source/quests/QuestManager.h"

void GlobeController::OnInteract(const glm::vec3& hitPoint) {
    (void)hitPoint;
    AddSpinVelocity();
}

void GlobeController::AddSpinVelocity() {
    for (const auto& rotator : rotators) {
        if (!rotator->canRotate) continue;
        AudioManager::PlaySound(rotator->tapSound, GetGameObject());
        rotator->currentSpeed = std::min(rotator->currentSpeed + rotator->clickSpinVelocityAddition, rotator->maxSpinSpeed);
    }
}

void GlobeController::Update() {
    const float dt = engine::Time::DeltaTime();
    for (std::size_t i = 0; i < rotators.size(); ++i) {
        // The copy keeps the rotator alive through the calls below, even if one of them changes
        // the list.
        const std::shared_ptr<RotatorController> rotator = rotators[i];
        RotatorController& r = *rotator;
        const float target = PayoutObjectHelper::GetAutoInteractSpeed(r.payoutObject.payoutObjectType);
        const float turned = r.currentSpeed * dt;
        r.currentRotation += turned;
        r.currentRotationSinceLastTrigger += turned;
        const float step = r.deceleration * dt;
        // Moves toward the target from either side without passing it: at speed 21 with target 20
        // and step 3, the result is 20, not 18.
        r.currentSpeed = r.currentSpeed < target ? std::min(r.currentSpeed + step, target) : std::max(r.currentSpeed - step, target);
        if (engine::GameObject* pivot = r.rotatePivot.Get())
            pivot->GetTransform().localRotation = glm::quat(glm::radians(r.rotateAxis * r.currentRotation));
        if (engine::AudioSource* sound = r.audioSource.Get()) sound->SetPitch(r.currentSpeed / r.maxSpinSpeed);
        // A threshold of zero or less turns triggering off.
        if (r.maxRotationTrigger > 0.0f && r.currentRotationSinceLastTrigger >= r.maxRotationTrigger && r.canRotate) {
            DoMaxRotationEvent(rotator);
            EarnMoneyOnMaxRotation(r);
            QuestManager::AddObjectiveProgress(r.questObjectiveOnRotationTrigger, 1.0f);
        }
    }
}

void GlobeController::EarnMoneyOnMaxRotation(RotatorController& rotator) {
    PayoutObjectHelper::MaybeTriggerPayout(rotator.payoutObject, 1.0f);
}

void GlobeController::DoMaxRotationEvent(const std::shared_ptr<RotatorController>& rotator) {
    if (!rotator->canRotate) return;
    rotator->canRotate = false;
    StartRoutine(RunTriggerAnimations(rotator));
}

// Takes the pointer by value so that the coroutine owns a share; a reference to Update's local
// copy would dangle after the first wait.
engine::Routine GlobeController::RunTriggerAnimations(std::shared_ptr<RotatorController> rotator) {
    std::vector<engine::Task<void>> running;
    for (const auto& animator : rotator->springAnimators)
        if (SpringAnimator* a = animator.Get()) running.push_back(a->DoAnimation());
    for (engine::Task<void>& task : running) co_await task;
    // Reset only after the last animation, so rotation gathered meanwhile is dropped and the next
    // trigger needs a full count.
    rotator->currentRotationSinceLastTrigger = 0.0f;
    rotator->canRotate = true;
}
