/*
 * Shows one quest slot and turns clicks on it into QuestManager calls. Bind picks the layout from
 * the slot's status and replaces the button handlers, so it must run again whenever the slot
 * changes; only the countdown refreshes itself, through Update. Separately, OnEnable listens for
 * added and updated quests and, with the matching upgrade owned, accepts or hands in the bound
 * slot without a click. RewardPosition supplies the place for the payout on both the manual and
 * the automatic path.
 */
#include "Source/quests/ui/QuestRowUIController.h"

#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/RectTransform.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/TimeFormatter.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/quests/Quest.h"
#include "Source/quests/QuestManager.h"

namespace {

// How far in front of the camera a row's reward coins appear.
constexpr float REWARD_DEPTH = 40.0f;

// Takes null, so parts that were never set are skipped. It switches the part's whole object,
// children included.
void Show(engine::Component* part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}

}  // namespace

void QuestRowUIController::OnEnable() {
    const engine::Ref<QuestRowUIController> self(this);
    questAdded = QuestManager::OnQuestAdded.Subscribe([self](DataStoreQuestSlot& slot) {
        QuestRowUIController* row = self.Get();
        // The event is shared by all rows, so each one compares addresses and reacts only to the
        // slot it is bound to. Achievement slots are never accepted automatically.
        if (!row || row->questSlot.get() != &slot || slot.questType != QuestType::Quest) return;
        if (GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::QuestAutoAccept) > 0)
            QuestManager::MaybeClaimQuest(slot);
    });
    questUpdated = QuestManager::OnQuestUpdated.Subscribe([self](DataStoreQuestSlot& slot) {
        QuestRowUIController* row = self.Get();
        if (!row || row->questSlot.get() != &slot) return;
        if (GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::QuestAutoHandIn) > 0)
            QuestManager::MaybeClaimReward(slot, row->RewardPosition());
    });
}

void QuestRowUIController::OnDisable() {
    QuestManager::OnQuestAdded.Unsubscribe(questAdded);
    QuestManager::OnQuestUpdated.Unsubscribe(questUpdated);
}

glm::vec3 QuestRowUIController::RewardPosition() const {
    if (engine::GameObject* at = spawnVfxPos.Get()) return at->GetTransform().GetPosition();
    const auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return glm::vec3(0.0f);
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the row.
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    // The row's middle is taken as a screen point and followed along the camera ray to
    // REWARD_DEPTH, which turns a place in the interface into one in the scene.
    return engine::Camera::Main().ScreenPointToRay({centre.x, centre.y, 0.0f}).GetPoint(REWARD_DEPTH);
}

// With the secondary button's right edge at -16, a width of 84 puts the primary one at -16 - 84 -
// 12 = -112, and a width of 240 at -268.
void QuestRowUIController::SetSecondaryWidth(float width) {
    engine::RectTransform* rect = secondaryButtonLayoutElement.Get();
    if (!rect) return;
    rect->sizeDelta.x = width;
    // The primary button keeps its gap to the secondary one, whichever width that takes.
    if (MButton* primary = primaryButton.Get())
        if (auto* primaryRect = primary->GetComponent<engine::RectTransform>())
            primaryRect->anchoredPosition.x = rect->anchoredPosition.x - width - BUTTON_GAP;
}

// Shares ownership of the slot and redraws the row for its status. A null slot is stored and
// nothing else changes, so the row keeps its last look, while the event handlers and UpdateFill
// then ignore it.
void QuestRowUIController::Bind(std::shared_ptr<DataStoreQuestSlot> slot) {
    questSlot = std::move(slot);
    if (!questSlot) return;
    DataStoreQuestSlot& bound = *questSlot;
    const QuestSlotStatus status = bound.status;
    const bool filling = status == QuestSlotStatus::Filling;
    Show(objectiveText.Get(), !filling);
    Show(icon.Get(), !filling);
    Show(primaryButton.Get(), !filling);
    // An offer can be declined and an accepted quest abandoned, but an achievement tier offers
    // neither.
    const bool secondaryShown =
        status == QuestSlotStatus::Filled || (status == QuestSlotStatus::Claimed && bound.questType == QuestType::Quest);
    Show(secondaryButton.Get(), secondaryShown);
    // Alone, the primary button takes the secondary one's place at the row's end.
    if (!secondaryShown)
        if (MButton* primary = primaryButton.Get())
            if (auto* rect = primary->GetComponent<engine::RectTransform>(); rect && secondaryButtonLayoutElement.Get())
                rect->anchoredPosition.x = secondaryButtonLayoutElement.Get()->anchoredPosition.x;
    Show(fillingText.Get(), filling);
    if (engine::GameObject* container = questFillContainer.Get())
        container->SetActive(filling);
    else
        Show(questFillProgressImage.Get(), filling);
    // A filling slot needs no text or handlers for its hidden buttons. The countdown is drawn at
    // once, so no old text shows until the next Update.
    if (filling) {
        UpdateFill();
        return;
    }

    MButton* primary = primaryButton.Get();
    MButton* secondary = secondaryButton.Get();
    engine::Label* objective = objectiveText.Get();
    const Quest* quest = bound.quest.get();
    // A slot without a quest gets a default reward, which keeps the formatting below valid; its
    // objective text is left as it was.
    const CurrencyAndValue reward = quest ? quest->definition.reward : CurrencyAndValue{};
    const std::string rewardText = CurrencyManager::FormatCurrencyWithSprite(reward);
    // The click handlers hold the slot itself, so it stays alive as long as they do and a click
    // acts on the slot that was shown when they were made.
    const std::shared_ptr<DataStoreQuestSlot> held = questSlot;
    const engine::Ref<QuestRowUIController> self(this);

    if (status == QuestSlotStatus::Claimed) {
        if (objective && quest && !quest->objectives.empty())
            objective->SetText(quest->objectives.front().definition.ToProgressString(quest->objectives.front().progress));
        if (primary) {
            primary->SetText(rewardText);
            primary->SetInteractable(QuestManager::CanClaimReward(bound));
            // The same button serves accept and claim in turn and Bind runs repeatedly, so old
            // handlers must go first or one click would run them all.
            primary->onClick.Clear();
            primary->onClick.Subscribe([held, self] {
                // The position is worked out at the click, since the row may have moved since
                // Bind. If the row is gone, nothing is claimed.
                if (QuestRowUIController* row = self.Get()) QuestManager::MaybeClaimReward(*held, row->RewardPosition());
            });
        }
        if (secondary) {
            secondary->SetText("x");
            SetSecondaryWidth(CLAIMED_SECONDARY_WIDTH);
            secondary->onClick.Clear();
            secondary->onClick.Subscribe([held] { QuestManager::CancelAndRefreshQuest(*held); });
        }
    } else {
        if (objective && quest && !quest->objectives.empty())
            objective->SetText(quest->objectives.front().definition.ToPreAcceptString() + " (" + rewardText + ")");
        if (primary) {
            primary->SetText(LocalizationHelper::GetLocalizedString("ACCEPT"));
            primary->SetInteractable(true);
            primary->onClick.Clear();
            primary->onClick.Subscribe([held] { QuestManager::MaybeClaimQuest(*held); });
        }
        if (secondary) {
            secondary->SetText(LocalizationHelper::GetLocalizedString("DECLINE"));
            SetSecondaryWidth(OFFERED_SECONDARY_WIDTH);
            secondary->onClick.Clear();
            secondary->onClick.Subscribe([held] { QuestManager::CancelAndRefreshQuest(*held); });
        }
    }
    if (secondary) secondary->SetInteractable(true);
}

void QuestRowUIController::Update() { UpdateFill(); }

// Runs every frame but does work only while the slot is filling. The status is read from the slot
// each time, so the countdown stops as soon as it changes, even before the next Bind.
void QuestRowUIController::UpdateFill() {
    if (!questSlot || questSlot->status != QuestSlotStatus::Filling) return;
    if (engine::Image* fill = questFillProgressImage.Get()) fill->SetFillAmount(questSlot->GetFillElapsedPct());
    if (engine::Label* text = fillingText.Get())
        text->SetText(LocalizationHelper::GetLocalizedString(
            "FINDING_NEW_QUEST_TIME_LEFT", {{"time", TimeFormatter::FormatTime(questSlot->GetFillRemainingSec())}}));
}
