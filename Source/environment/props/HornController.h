#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Material.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Renderer.h"
#include "Engine/core/Routine.h"
#include "Source/Springs/Spring.h"
#include "Source/core/AudioConfig.h"
#include "Source/environment/props/Interactable.h"
#include "Source/environment/props/PayoutObject.h"
#include "Source/quests/QuestObjectiveType.h"

// The horn: a tap or the automatic timer blows it, swelling it with a spring, sounding it,
// puffing its notes and paying coins. Blows while it still sounds are dropped.
class HornController : public Interactable {
public:
    engine::Ref<engine::Renderer> hornRenderer;
    std::string amtShaderName = "_Amt";
    float playSizeMultiplier = 1.5f;
    float playTimeSec = 1.0f;
    std::shared_ptr<SpringConfig> springConfig = std::make_shared<SpringConfig>();
    std::vector<engine::Ref<engine::ParticleSystem>> enabledWhenOn;
    AudioConfig audioConfig;
    PayoutObject payoutObject;
    QuestObjectiveType questObjectiveType = QuestObjectiveType::None;
    bool isPlaying = false;
    std::shared_ptr<engine::Material> materialToEdit;
    std::unique_ptr<Spring> spring;
    float lastTriggerTime = std::numeric_limits<float>::lowest();

    // How many notes each particle system puffs out when the horn blows.
    static constexpr std::size_t NOTES_PER_BLOW = 6;

    void OnInteract(const glm::vec3& hitPoint) override;
    void PlayHorn();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Blow();
    void ApplySize();
};
