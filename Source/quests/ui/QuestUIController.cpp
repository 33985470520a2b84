/*
 * Mirrors the stored quest slots in a fixed set of rows and signals when the player has something
 * to do. OnEnable subscribes to quest, data store, upgrade and language events, which all lead to
 * the same Bind; it passes each slot to a row, then works out one flag for the badge, sound and
 * bounce. Start creates the helpers that react to the flag, and Update advances the bounce.
 */
#include "Source/quests/ui/QuestUIController.h"

#include "Engine/localization/Localization.h"
#include "Source/HandsManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/quests/QuestManager.h"

void QuestUIController::Start() {
    const engine::Ref<QuestUIController> self(this);
    notificationHelper = std::make_unique<NotificationHelper<bool>>(
        [](const bool& flag) { return flag; },
        [self](const bool&) {
            QuestUIController* panel = self.Get();
            if (!panel) return;
            if (engine::GameObject* badge = panel->notificationBadge.Get()) badge->SetActive(true);
            AudioManager::PlaySound(panel->notifAudioConfig, panel->GetGameObject());
        },
        [self](const bool&) {
            QuestUIController* panel = self.Get();
            if (!panel) return;
            if (engine::GameObject* badge = panel->notificationBadge.Get()) badge->SetActive(false);
        });
    engine::GameObject* parent = bounceScaleParent.Get();
    if (!parent) parent = GetGameObject();
    auto config = std::make_shared<BounceConfig<bool>>();
    config->increaseScaleFactor = 1.05f;
    config->decreaseScaleFactor = 0.95f;
    config->baseScale = parent->GetTransform().localScale;
    bounceOnChangeHelper = std::make_unique<BounceOnChangeHelper<bool>>(bounceSpringConfig, parent->GetTransform(), config);
    // Comes after both helpers exist, so that they receive the current flag; a Bind before this
    // point updates the rows alone.
    Bind();
}

void QuestUIController::OnEnable() {
    const engine::Ref<QuestUIController> self(this);
    const auto rebind = [self] {
        if (QuestUIController* panel = self.Get()) panel->Bind();
    };
    // Quest events carry the changed slot, but the whole panel is rebound, so the slot is dropped.
    const auto onAnyChange = [rebind](DataStoreQuestSlot&) { rebind(); };
    // OnDisable unsubscribes by position in this list, so the order here and the indices there
    // must agree.
    questTokens = {QuestManager::OnQuestAdded.Subscribe(onAnyChange), QuestManager::OnQuestUpdated.Subscribe(onAnyChange),
                   QuestManager::OnQuestRewardClaimed.Subscribe(onAnyChange)};
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(rebind);
    upgradesChanged = HandsManager::Get().OnUpgradesChanged.Subscribe(rebind);
    localeChanged = engine::Localization::OnSelectedLocaleChanged().Subscribe(rebind);
    Bind();
}

void QuestUIController::OnDisable() {
    QuestManager::OnQuestAdded.Unsubscribe(questTokens[0]);
    QuestManager::OnQuestUpdated.Unsubscribe(questTokens[1]);
    QuestManager::OnQuestRewardClaimed.Unsubscribe(questTokens[2]);
    questTokens.clear();
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChanged);
    HandsManager::Get().OnUpgradesChanged.Unsubscribe(upgradesChanged);
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeChanged);
}

void QuestUIController::Update() {
    if (bounceOnChangeHelper) bounceOnChangeHelper->Tick();
}

// The flag is set when a quest is ready to hand in or an offer is pending: 0 ready and 1 pending
// gives true. It is a yes or no, so going from one such quest to two leaves it unchanged.
void QuestUIController::Bind() {
    Bind(GlobalDataStore::ds.quests);
    const bool flag = QuestManager::GetNumQuestsReadyForHandIn() > 0 || QuestManager::GetNumPendingQuests() > 0;
    if (bounceOnChangeHelper) bounceOnChangeHelper->OnUpdate(flag);
    if (notificationHelper) notificationHelper->SetValue(flag);
}

// Slots and rows pair up by index. With 3 slots and 5 rows, the last two rows are hidden; slots
// beyond the number of rows are not shown.
void QuestUIController::Bind(const std::vector<std::shared_ptr<DataStoreQuestSlot>>& questSlots) {
    for (std::size_t i = 0; i < questRows.size(); ++i) {
        QuestRowUIController* row = questRows[i].Get();
        if (!row) continue;
        const bool shown = i < questSlots.size();
        // Hidden rows are switched off as whole objects and keep their earlier slot until they are
        // bound again.
        row->GetGameObject()->SetActive(shown);
        if (shown) row->Bind(questSlots[i]);
    }
}
