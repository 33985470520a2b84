/*
 * Blows a horn. A tap and the automatic timer both go through PlayHorn, which starts the Blow
 * routine unless one is still running. Blow emits, reports, pays and sounds once at the start,
 * then drives the spring out and back while ApplySize copies its value to the material. Start must
 * have run first, because Blow uses the spring without a check.
 */
#include "Source/environment/props/HornController.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Engine/core/Waits.h"
#include "Source/core/AudioManager.h"
#include "Source/environment/props/PayoutObjectHelper.h"
#include "Source/quests/QuestManager.h"

void HornController::Start() {
    if (engine::Renderer* renderer = hornRenderer.Get()) {
        // A copy for this horn alone, so that swelling it leaves other users of the same material
        // unchanged.
        materialToEdit = std::make_shared<engine::Material>(*renderer->GetMaterial());
        renderer->SetMaterial(materialToEdit);
    }
    spring = std::make_unique<Spring>(1.0f, 1.0f, springConfig);
}

void HornController::Update() {
    const float period = PayoutObjectHelper::GetAutoInteractSpeed(payoutObject.payoutObjectType);
    const float now = engine::Time::TimeSinceStart();
    // The first check with a period above 0 passes at once, as lastTriggerTime starts at the
    // lowest float.
    if (period > 0.0f && now - lastTriggerTime >= period) {
        lastTriggerTime = now;
        PlayHorn();
    }
}

void HornController::OnInteract(const glm::vec3& hitPoint) {
    (void)hitPoint;
    PlayHorn();
}

void HornController::PlayHorn() {
    if (isPlaying) return;
    StartRoutine(Blow());
}

engine::Routine HornController::Blow() {
    isPlaying = true;
    // The notes are one puff per blow that flies out and fades on its own.
    for (const auto& system : enabledWhenOn)
        if (engine::ParticleSystem* particles = system.Get()) particles->Emit(NOTES_PER_BLOW, particles->GetTransform().GetPosition());
    QuestManager::AddObjectiveProgress(questObjectiveType, 1.0f);
    PayoutObjectHelper::MaybeTriggerPayout(payoutObject, 1.0f);
    AudioManager::PlaySound(audioConfig, GetGameObject());
    // With the default 1.5 the spring goes to 1.5, holds for playTimeSec, then returns to 1
    // without a second hold.
    for (const float size : {playSizeMultiplier, 1.0f}) {
        spring->To(size, 0.0f);
        while (spring->Tick(engine::Time::DeltaTime())) {
            ApplySize();
            co_await engine::WaitForNextFrame();
        }
        if (size != 1.0f) co_await engine::WaitForSeconds(playTimeSec);
    }
    isPlaying = false;
}

void HornController::ApplySize() {
    if (materialToEdit) materialToEdit->SetFloat(amtShaderName, spring->Get());
}
