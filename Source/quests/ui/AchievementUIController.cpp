/*
 * Fills the achievement rows from the current slots and totals what can be claimed. Start,
 * OnEnable, ladder updates and language changes all lead to Bind, which fetches the slots, adds
 * missing rows, sorts claimable slots to the top and refreshes the claim-all button and badge. A
 * press of that button claims through QuestManager.
 */
#include "Source/quests/ui/AchievementUIController.h"

#include <algorithm>
#include <string>

#include "Engine/localization/Localization.h"
#include "Source/CurrencyManager.h"
#include "Source/quests/AchievementManager.h"
#include "Source/quests/Quest.h"
#include "Source/quests/QuestManager.h"

void AchievementUIController::Start() { Bind(); }

void AchievementUIController::OnEnable() {
    const engine::Ref<AchievementUIController> self(this);
    achievementsUpdated = AchievementManager::AchievementsUpdated.Subscribe([self](QuestObjectiveType) {
        if (AchievementUIController* panel = self.Get()) panel->Bind();
    });
    localeChanged = engine::Localization::OnSelectedLocaleChanged().Subscribe([self] {
        if (AchievementUIController* panel = self.Get()) panel->Bind();
    });
    // Events raised while the panel was disabled were not heard, so it catches up here.
    Bind();
}

void AchievementUIController::OnDisable() {
    AchievementManager::AchievementsUpdated.Unsubscribe(achievementsUpdated);
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeChanged);
}

void AchievementUIController::Bind() { Bind(AchievementManager::GetCurrentAchievements()); }

glm::vec3 AchievementUIController::RewardPosition() const {
    if (engine::GameObject* at = spawnVfxPos.Get()) return at->GetTransform().GetPosition();
    // Without a set spawn point, the first row that still exists supplies the position; with no
    // rows either, it is the origin.
    for (const auto& row : questRowUIControllers)
        if (QuestRowUIController* shown = row.Get()) return shown->RewardPosition();
    return glm::vec3(0.0f);
}

void AchievementUIController::Bind(std::vector<std::shared_ptr<DataStoreQuestSlot>> questSlots) {
    engine::RectTransform* parent = questRowParent.Get();
    while (makeRow && parent && questRowUIControllers.size() < questSlots.size())
        questRowUIControllers.emplace_back(makeRow(parent->GetGameObject()));
    // The content is as tall as its rows, which lets the scroll area reach the last one: 8 rows
    // give 8 * 110 = 880.
    if (parent) parent->sizeDelta.y = ROW_HEIGHT * static_cast<float>(questRowUIControllers.size());

    // Claimable first; each group keeps objective-type order.
    std::vector<std::shared_ptr<DataStoreQuestSlot>> ordered = questSlots;
    // True only when a is claimable and b is not. Two slots of the same kind compare as equal, and
    // the stable sort then leaves them in their incoming order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return QuestManager::CanClaimReward(*a) && !QuestManager::CanClaimReward(*b);
    });
    BigDecimal sum(0);
    claimableCount = 0;
    for (std::size_t i = 0; i < ordered.size() && i < questRowUIControllers.size(); ++i) {
        QuestRowUIController* row = questRowUIControllers[i].Get();
        if (!row) continue;
        row->spawnVfxPos = spawnVfxPos;
        row->Bind(ordered[i]);
        if (QuestManager::CanClaimReward(*ordered[i])) {
            ++claimableCount;
            if (ordered[i]->quest) sum = sum + ordered[i]->quest->definition.reward.value;
        }
    }

    if (MButton* claimAll = claimAllButton.Get()) {
        claimAll->SetText(CurrencyManager::FormatCurrencyWithSprite(sum, CurrencyType::Coins));
        claimAll->SetInteractable(sum > BigDecimal(0));
        // Bind runs many times on the same button; without this, one press would run a handler for
        // each past Bind.
        claimAll->onClick.Clear();
        const engine::Ref<AchievementUIController> self(this);
        // One pass over the slots as they stood: at most one tier per type for each press.
        claimAll->onClick.Subscribe([self, questSlots] {
            // The handler has its own copy of the slot list, so a rebind set off by a claim can't
            // change the list under the loop. The panel is looked up again for each slot because a
            // claim runs other code, and claimability is tested at the time of the press, not of
            // the Bind.
            for (const auto& slot : questSlots) {
                AchievementUIController* panel = self.Get();
                if (!panel) return;
                if (QuestManager::CanClaimReward(*slot)) QuestManager::MaybeClaimReward(*slot, panel->RewardPosition());
            }
        });
    }
    if (engine::GameObject* badge = claimableBadge.Get()) badge->SetActive(claimableCount > 0);
    if (engine::Label* text = claimableBadgeText.Get()) text->SetText(std::to_string(claimableCount));
}
