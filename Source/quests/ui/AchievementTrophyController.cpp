/*
 * Keeps a set of the objective types with a tier to claim and drives the glow, sound and bounce
 * from its size. OnEnable subscribes to AchievementsUpdated; an event names one type, which
 * OnAchUpdated adds or removes before it hands the new count to both helpers. Start builds those
 * helpers, and Update advances the bounce.
 */
#include "Source/quests/ui/AchievementTrophyController.h"

#include "Source/core/AudioManager.h"
#include "Source/quests/AchievementManager.h"

void AchievementTrophyController::Start() {
    const engine::Ref<AchievementTrophyController> self(this);
    notificationHelper = std::make_unique<NotificationHelper<int>>(
        [](const int& count) { return count > 0; },
        [self](const int&) {
            AchievementTrophyController* trophy = self.Get();
            if (!trophy) return;
            if (engine::GameObject* glow = trophy->enabledIfClaimable.Get()) glow->SetActive(true);
            AudioManager::PlaySound(trophy->audioConfigAchClaimable, trophy->GetGameObject());
        },
        [self](const int&) {
            AchievementTrophyController* trophy = self.Get();
            if (!trophy) return;
            if (engine::GameObject* glow = trophy->enabledIfClaimable.Get()) glow->SetActive(false);
        });
    engine::GameObject* parent = bounceScaleParent.Get();
    if (!parent) parent = GetGameObject();
    auto config = std::make_shared<BounceConfig<float>>();
    config->increaseScaleFactor = 1.1f;
    config->decreaseScaleFactor = 0.9f;
    // The scale found at Start is the base for the bounce, with 1.1 and 0.9 as the factors for a
    // rising and a falling count.
    config->baseScale = parent->GetTransform().localScale;
    bounceOnChangeHelper = std::make_unique<BounceOnChangeHelper<float>>(bounceSpringConfig, parent->GetTransform(), config);
}

void AchievementTrophyController::OnEnable() {
    const engine::Ref<AchievementTrophyController> self(this);
    achievementsUpdated = AchievementManager::AchievementsUpdated.Subscribe([self](QuestObjectiveType type) {
        if (AchievementTrophyController* trophy = self.Get()) trophy->OnAchUpdated(type);
    });
}

void AchievementTrophyController::OnDisable() { AchievementManager::AchievementsUpdated.Unsubscribe(achievementsUpdated); }

void AchievementTrophyController::Update() {
    if (bounceOnChangeHelper) bounceOnChangeHelper->Tick();
}

// Asks AchievementManager again for this one type, so repeated events for it leave the count
// right: with two types claimable, claiming the last tier of one gives 1. The helpers are null
// until Start has run, but the set is kept up to date regardless.
void AchievementTrophyController::OnAchUpdated(QuestObjectiveType questObjectiveType) {
    if (AchievementManager::CanClaim(questObjectiveType))
        claimableAchievements.insert(questObjectiveType);
    else
        claimableAchievements.erase(questObjectiveType);
    const int count = ClaimableCount();
    if (notificationHelper) notificationHelper->SetValue(count);
    if (bounceOnChangeHelper) bounceOnChangeHelper->OnUpdate(static_cast<float>(count));
}
