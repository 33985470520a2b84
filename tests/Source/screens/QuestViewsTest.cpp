/*
 * Exercises the quest rows, the quest panel, the achievement panel and the trophy against
 * hand-made store contents. A test fills GlobalDataStore with slots or objective progress, builds
 * the view under a bare canvas, usually runs a frame so the view can start, and then raises a
 * manager event or calls Bind. The checks read both directions: what the view shows for the data,
 * and what the view's own automation writes back into the slots. The store is static, so the
 * fixture resets it around each test.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/quests/AchievementManager.h"
#include "Source/quests/Quest.h"
#include "Source/quests/QuestManager.h"
#include "Source/quests/ui/AchievementTrophyController.h"
#include "Source/quests/ui/AchievementUIController.h"
#include "Source/quests/ui/QuestPanels.h"
#include "Source/quests/ui/QuestUIController.h"
#include "Source/views/screens/ScreenKit.h"

namespace {

class QuestViewsTest : public ::testing::Test {
protected:
    QuestViewsTest() {
        GlobalDataStore::ds = DataStore();
        // Quests and achievements are unlocked up front, so a test adds just the further upgrade
        // it is about, such as auto accept.
        GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(UpgradeKey::QuestUnlock, 1);
        GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockAchievements, 1);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    ~QuestViewsTest() override { GlobalDataStore::ds = DataStore(); }

    // Makes a slot in the given state. A filling slot has a null quest; the other states get a
    // rolled one, so expected texts must come from the slot's own definition and not from a
    // constant.
    static std::shared_ptr<DataStoreQuestSlot> Slot(QuestSlotStatus status) {
        auto slot = std::make_shared<DataStoreQuestSlot>();
        slot->status = status;
        if (status != QuestSlotStatus::Filling) slot->quest = std::make_shared<Quest>(QuestManager::RollQuestDefinition());
        return slot;
    }
    static bool Shown(const engine::Component* part) { return part->GetGameObject()->IsActiveSelf(); }
    static float Width(const engine::Ref<engine::RectTransform>& rect) { return rect->sizeDelta.x; }

    engine::Application app;
    engine::GameObject* canvas = nullptr;
};

TEST_F(QuestViewsTest, ARowShowsEachSlotStateWithItsOwnButtons) {
    QuestRowUIController* row = QuestPanels::MakeRow(canvas, 0);

    row->Bind(Slot(QuestSlotStatus::Filling));
    EXPECT_TRUE(row->questFillContainer->IsActiveSelf());
    EXPECT_TRUE(Shown(row->fillingText.Get()));
    // The casts give the mixed widget pointers one common type, without which the braced list
    // could not be deduced.
    for (const engine::Component* hidden :
         {static_cast<engine::Component*>(row->objectiveText.Get()), static_cast<engine::Component*>(row->icon.Get()),
          static_cast<engine::Component*>(row->primaryButton.Get()), static_cast<engine::Component*>(row->secondaryButton.Get())})
        EXPECT_FALSE(Shown(hidden));

    row->Bind(Slot(QuestSlotStatus::Filled));
    EXPECT_FALSE(row->questFillContainer->IsActiveSelf());
    EXPECT_EQ(row->primaryButton->GetText(), "Accept");
    EXPECT_TRUE(row->primaryButton->IsInteractable());
    EXPECT_EQ(row->secondaryButton->GetText(), "Decline");
    // The width follows the state: 240 leaves room for the word on an offer, while the accepted
    // quest below narrows the same element to 84 for its "x".
    EXPECT_EQ(Width(row->secondaryButtonLayoutElement), 240.0f);
    EXPECT_NE(row->objectiveText->GetText().find(" ("), std::string::npos);

    // An accepted quest not yet complete: its reward on a disabled button, and the abandon button.
    const auto accepted = Slot(QuestSlotStatus::Claimed);
    // The same row is bound a third time, so whatever the offer set on the buttons must be
    // overwritten and not merely added to.
    row->Bind(accepted);
    EXPECT_FALSE(row->primaryButton->IsInteractable());
    EXPECT_EQ(row->primaryButton->GetText(), CurrencyManager::FormatCurrencyWithSprite(accepted->quest->definition.reward));
    EXPECT_EQ(row->secondaryButton->GetText(), "x");
    EXPECT_TRUE(row->secondaryButton->IsInteractable());
    EXPECT_EQ(Width(row->secondaryButtonLayoutElement), 84.0f);
}

TEST_F(QuestViewsTest, ThePanelHidesSpareRowsAndNoticesAnOffer) {
    auto& quests = GlobalDataStore::ds.quests;
    // Three slots against QUEST_ROWS rows: indexes 0 to 2 are shown and the rest hidden. The
    // middle slot is the sole offer, so it alone accounts for the notification.
    quests = {Slot(QuestSlotStatus::Filling), Slot(QuestSlotStatus::Filled), Slot(QuestSlotStatus::Filling)};
    QuestUIController* panel = QuestPanels::BuildQuestPanel(canvas);
    auto* badge = engine::GameObject::Create("Badge");
    // The badge starts hidden, so finding it active later proves that the panel switched it on.
    badge->SetActive(false);
    panel->notificationBadge = badge;
    app.RunFrame(0.02f);
    for (int i = 0; i < QuestPanels::QUEST_ROWS; ++i) EXPECT_EQ(panel->questRows[i]->GetGameObject()->IsActiveSelf(), i < 3) << i;
    EXPECT_TRUE(panel->IsNotificationShown());
    EXPECT_TRUE(badge->IsActiveSelf());

    // Cancelling takes away the one offer. The explicit Bind makes the panel look at the slots
    // again, and the badge must go off with it.
    QuestManager::CancelAndRefreshQuest(*quests[1]);
    panel->Bind();
    EXPECT_FALSE(badge->IsActiveSelf());
}

TEST_F(QuestViewsTest, AutoAcceptTakesANewOfferInItsFrame) {
    GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(UpgradeKey::QuestAutoAccept, 1);
    GlobalDataStore::ds.quests = {Slot(QuestSlotStatus::Filled)};
    QuestUIController* panel = QuestPanels::BuildQuestPanel(canvas);
    app.RunFrame(0.02f);
    // No frame runs between the event and the checks, so the slot must be accepted and its row
    // redrawn by the time Invoke returns.
    QuestManager::OnQuestAdded.Invoke(*GlobalDataStore::ds.quests[0]);
    EXPECT_EQ(GlobalDataStore::ds.quests[0]->status, QuestSlotStatus::Claimed);
    EXPECT_EQ(panel->questRows[0]->primaryButton->GetText().find("Accept"), std::string::npos);
}

TEST_F(QuestViewsTest, AutoHandInPaysAQuestAsSoonAsItIsComplete) {
    GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(UpgradeKey::QuestAutoHandIn, 1);
    // The test and the store share this slot, so progress written through the local pointer is
    // what the panel's handler sees.
    const auto slot = Slot(QuestSlotStatus::Claimed);
    GlobalDataStore::ds.quests = {slot};
    QuestPanels::BuildQuestPanel(canvas);
    app.RunFrame(0.02f);
    QuestManager::OnQuestUpdated.Invoke(*slot);
    EXPECT_EQ(slot->status, QuestSlotStatus::Claimed) << "paid before it was complete";
    // Brings all objectives to their required amounts without telling anyone; the hand-in happens
    // on the OnQuestUpdated that follows. The first, identical event left the slot Claimed, so
    // completion makes the difference.
    for (auto& objective : slot->quest->objectives) objective.progress = objective.definition.amountRequired;
    QuestManager::OnQuestUpdated.Invoke(*slot);
    EXPECT_NE(slot->status, QuestSlotStatus::Claimed);
}

TEST_F(QuestViewsTest, ClaimAllTakesOneTierPerTypeAndListsClaimableRowsFirst) {
    AchievementUIController* panel = QuestPanels::BuildAchievementPanel(canvas);
    // The panel is shown before the frame runs, so its rows exist for the checks below.
    ScreenKit::SetPanelShown(panel->GetGameObject(), true);
    app.RunFrame(0.02f);
    ASSERT_FALSE(panel->questRowUIControllers.empty());
    EXPECT_FALSE(panel->claimAllButton->IsInteractable());
    EXPECT_EQ(panel->claimAllButton->GetText(), CurrencyManager::FormatCurrencyWithSprite(BigDecimal(0), CurrencyType::Coins));

    // Enough flips for several tiers of one ladder: a press claims only the first.
    const auto type = QuestObjectiveType::SpinGlobe;
    GlobalDataStore::ds.achievementsByObjective[type].totalProgress = 1e9;
    panel->Bind();
    // Counts ladders and not tiers: the progress covers several tiers of one type, yet the result
    // is 1.
    EXPECT_EQ(panel->ClaimableCount(), 1);
    // The enabled button on the front row shows that binding moved the claimable ladder to the
    // top.
    const auto* first = panel->questRowUIControllers.front().Get();
    EXPECT_TRUE(first->primaryButton->IsInteractable());
    EXPECT_NE(first->objectiveText->GetText(), panel->questRowUIControllers[1]->objectiveText->GetText());
    panel->claimAllButton->Click();
    // One press moves claimedTiers from 0 to 1 although more tiers are reached. CanClaim therefore
    // stays true, and the button must remain enabled for the next press.
    EXPECT_EQ(GlobalDataStore::ds.achievementsByObjective[type].claimedTiers, 1);
    EXPECT_TRUE(AchievementManager::CanClaim(type));
    EXPECT_TRUE(panel->claimAllButton->IsInteractable());
}

TEST_F(QuestViewsTest, TheTrophyStaysDarkAfterALoadUntilALadderReports) {
    const auto type = QuestObjectiveType::SpinGlobe;
    // The progress is claimable before the trophy exists, so a trophy that looked at the store on
    // its first frame would light up and fail the check below.
    GlobalDataStore::ds.achievementsByObjective[type].totalProgress = 1e9;
    auto* trophy = canvas->CreateChild("Trophy")->AddComponent<AchievementTrophyController>();
    auto* glow = canvas->CreateChild("Glow");
    glow->SetActive(false);
    trophy->enabledIfClaimable = glow;
    app.RunFrame(0.02f);
    EXPECT_FALSE(glow->IsActiveSelf());

    AchievementManager::AchievementsUpdated.Invoke(type);
    EXPECT_TRUE(glow->IsActiveSelf());
    EXPECT_EQ(trophy->ClaimableCount(), 1);
    // Dropping the progress and reporting again must turn the glow off: the state is worked out
    // anew on an event and does not latch once lit.
    GlobalDataStore::ds.achievementsByObjective[type].totalProgress = 0;
    AchievementManager::AchievementsUpdated.Invoke(type);
    EXPECT_FALSE(glow->IsActiveSelf());
}

}  // namespace
