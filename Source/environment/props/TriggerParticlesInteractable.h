#pragma once

#include <limits>
#include <vector>

#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Routine.h"
#include "Source/core/AudioConfig.h"
#include "Source/environment/props/Interactable.h"
#include "Source/environment/props/PayoutObject.h"
#include "Source/quests/QuestObjectiveType.h"

// A prop that bursts particles when tapped or on the automatic timer, and pays a moment later.
// It is busy while any of its particles still flies.
class TriggerParticlesInteractable : public Interactable {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<AudioConfig> audioOnPlay;
    float moneyEarnDelay = 0.5f;
    PayoutObject payoutObject;
    QuestObjectiveType questObjectiveType = QuestObjectiveType::None;
    float lastTriggerTime = std::numeric_limits<float>::lowest();
    // Particles of one burst, per system.
    std::size_t burstCount = 40;

    void OnInteract(const glm::vec3& hitPoint) override;
    void Trigger();
    bool IsPlaying() const;

protected:
    void Update() override;

private:
    engine::Routine PayLater();
};
