#pragma once

#include <memory>
#include <set>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/core/AudioConfig.h"
#include "Source/lib/BounceOnChangeHelper.h"
#include "Source/quests/QuestObjectiveType.h"
#include "Source/ui/widgets/NotificationHelper.h"

// The trophy that opens the achievements: it glows, chimes and bounces while some objective type
// has a tier to claim, as the achievement ladders report it. It starts dark after a load and lights
// only once a ladder reports progress or a claim.
class AchievementTrophyController : public engine::Component {
public:
    // Shown while a tier can be claimed.
    engine::Ref<engine::GameObject> enabledIfClaimable;
    engine::Ref<engine::GameObject> bounceScaleParent;
    std::shared_ptr<SpringConfig> bounceSpringConfig = SpringConfig::Create(500, 18, 1, 0.1f, 1e-4f);
    AudioConfig audioConfigAchClaimable;

    void OnAchUpdated(QuestObjectiveType questObjectiveType);
    int ClaimableCount() const { return static_cast<int>(claimableAchievements.size()); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::set<QuestObjectiveType> claimableAchievements;
    std::unique_ptr<NotificationHelper<int>> notificationHelper;
    std::unique_ptr<BounceOnChangeHelper<float>> bounceOnChangeHelper;
    engine::EventToken achievementsUpdated = 0;
};
