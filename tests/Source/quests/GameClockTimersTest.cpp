/*
 * Runs real application frames to show that quest waits and expeditions share one pausable clock.
 * GameTimeManager advances the clock during a frame, and the slots are then managed by hand.
 */
#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Source/CurrencyManager.h"
#include "Source/ExpeditionManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/GameTimeManager.h"
#include "Source/quests/QuestManager.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Quest waits and expeditions run on the saved game clock, which stands still while the game is paused.
class GameClockTimersTest : public testing::Test {
protected:
    void SetUp() override
    {
        GlobalDataStore::ds = DataStore();
        engine::GameObject::Create("clock")->AddComponent<GameTimeManager>();
    }
    void TearDown() override
    {
        // These are statics that outlive the application, so a pause or a changed time scale would
        // otherwise leak into the next test.
        GameTimeManager::slowTimeStack.clear();
        GameTimeManager::targetTimeScale = 1;
        GlobalDataStore::ds = DataStore();
    }

    void RunSeconds(float seconds)
    {
        // The frame count is truncated, so a run can end slightly short of the requested time; the
        // checks allow for that.
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            app.RunFrame(FRAME);
            QuestManager::ManageQuestSlots();
        }
    }

    engine::Application app;
};

TEST_F(GameClockTimersTest, WaitsAndExpeditionsStandStillWhileThePauseLasts)
{
    DataStore& ds = GlobalDataStore::ds;
    ds.ascensionUpgrades.upgrades[UpgradeKey::QuestUnlock] = 1;
    ds.currencies[CurrencyType::Coins] = BigDecimal(40000);
    DataStoreHand& hand = *ds.hands.front();
    // Creates the quest slot, so its wait is already running when the expedition starts.
    RunSeconds(1);
    ASSERT_EQ(ExpeditionManager::MaybeBeginExpedition(hand, ExpeditionType::Explore), ExpeditionBeginResult::Success);
    const DataStoreExpedition& expedition = ExpeditionManager::GetExpedition(hand);

    RunSeconds(100);
    const float remaining = expedition.GetExpeditionRemainingSec();
    EXPECT_NEAR(remaining, 140.0f, 0.1f);
    GameTimeManager::Pause();
    // Longer than both remaining times, so either timer would finish here if the clock still
    // moved.
    RunSeconds(300);
    EXPECT_EQ(expedition.GetExpeditionRemainingSec(), remaining);
    EXPECT_EQ(ds.quests.front()->status, QuestSlotStatus::Filling);
    GameTimeManager::Unpause();

    // The expedition has then run about 241 s of its 240, and the quest slot has waited about 242
    // s of its 180.
    RunSeconds(141);
    EXPECT_EQ(expedition.GetState(), ExpeditionState::CompletedAndAwaitingClaim);
    EXPECT_EQ(ds.quests.front()->status, QuestSlotStatus::Filled);
}

}  // namespace
