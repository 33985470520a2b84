/*
 * Plays the ascension from start to finish against a real scene, store and save file. The fixture
 * loads a scene and fills the global store with a run; Ascend then starts the ascension and steps
 * frames until the scene has been rebuilt. Tests compare the live store, the saved one and the
 * screen's visibility, and some register another version of the scene first, so that the reload
 * builds that one.
 */
#include "Source/ui/goals/AscensionManager.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/platform/ReviewService.h"
#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/RateUs.h"
#include "Source/data/AutoSaveManager.h"
#include "tests/Source/data/SaveLifecycleFixture.h"

namespace {

// Starts each test in a loaded scene with a finished run in the store and no ascension under way.
class AscensionFlowTest : public SaveLifecycleFixture {
protected:
    AscensionFlowTest() {
        // The review counters are static, so requests counted by an earlier test are cleared
        // before this one and again after it.
        engine::ReviewService::Reset();
        // This builder runs on every load of the scene, including the reload during an ascension,
        // so its objects are made anew each time.
        app.GetSceneManager().RegisterScene("SampleScene", [](engine::Scene& scene) {
            engine::GameObject* screen = scene.CreateObject("AscensionScreen");
            // Hidden from the start, so a visible screen shows that the manager switched it on.
            screen->SetActive(false);
            scene.CreateObject("Ascension")->AddComponent<AscensionManager>()->ascensionScreen = screen;
            scene.CreateObject("RateUs")->AddComponent<RateUs>();
        });
        app.GetSceneManager().LoadScene("SampleScene");
        Frames(1);
        // Follows the load, so the run is written into the store the scene will play with.
        PlayARun();
    }
    ~AscensionFlowTest() override { engine::ReviewService::Reset(); }

    // A run that earned a billion coins and bought some of everything.
    static void PlayARun() {
        DataStore& ds = GlobalDataStore::ds;
        // The lifetime total, not the 400000 coins in hand, is what pays for chips: a billion
        // earned gives 30.
        ds.totalCurrencyEarnings[CurrencyType::Coins] = BigDecimal(1e9);
        ds.currencies[CurrencyType::Coins] = 400000;
        ds.currencies[CurrencyType::Runes] = 7;
        ds.globalUpgrades.AddUpgrade(UpgradeKey::ClickBonus, 3);
        ds.runes.runeCollectors = 2;
        ds.runeUpgrades.AddUpgrade(UpgradeKey::UpgradeExpeditionUnlock, 1);
        ds.jokerDamageTaken = 5000;
        // The first counter belongs to the run and goes back to 0; the total survives the
        // ascension.
        ds.elapsedGameTime = 900;
        ds.totalElapsedGameTime = 2000;
        ds.seenDialogs = {CharacterDialogKey::JokerIntro, CharacterDialogKey::FirstGoal};
        ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockGlobalExpeditions, 1);
        // Kept through the ascension and paid out as 10,000,000 coins when it finishes.
        ds.ascensionUpgrades.AddUpgrade(UpgradeKey::StartWithMoney, 1);
    }
    static bool ScreenShown() {
        // Looked up afresh on each call, since a reload replaces the manager and a kept pointer
        // would refer to the old scene.
        const auto found = engine::Application::Current().GetSceneManager().FindActiveComponent<AscensionManager>();
        return found && found->ascensionScreen && found->ascensionScreen->IsActiveSelf();
    }
    engine::Task<void> Ascend() {
        engine::Task<void> ascension = AscensionManager::StartAscension();
        // The ascension runs as a task across frames, and three are enough to carry it through the
        // reload. The check below is an EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        Frames(3);
        EXPECT_TRUE(ascension.IsCompletedSuccessfully());
        return ascension;
    }
};

TEST_F(AscensionFlowTest, StartingTradesTheRunForChipsAndKeepsThePermanentState) {
    EXPECT_FALSE(ScreenShown());
    Ascend();
    const DataStore& ds = GlobalDataStore::ds;
    EXPECT_TRUE(AscensionManager::IsAscending());
    EXPECT_TRUE(ScreenShown()) << "the rebuilt scene shows the ascension screen";
    EXPECT_TRUE(ds.hands.empty());
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::PokerChips), BigDecimal(30));
    EXPECT_EQ(ds.chipsEarnedFromAscension, BigDecimal(30));
    EXPECT_EQ(ds.AscensionLevel, 1);
    EXPECT_EQ(ds.elapsedGameTime, 0);
    EXPECT_EQ(ds.totalElapsedGameTime, 2000);
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::Coins), BigDecimal(0));
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::Runes), BigDecimal(0));
    EXPECT_EQ(CurrencyManager::Get().GetTotalEarnedValue(CurrencyType::Coins), BigDecimal(1e9));
    EXPECT_TRUE(ds.globalUpgrades.upgrades.empty());
    EXPECT_TRUE(ds.runeUpgrades.upgrades.empty());
    EXPECT_EQ(ds.runes.runeCollectors, 0);
    EXPECT_EQ(ds.jokerDamageTaken, BigDecimal(0));
    EXPECT_EQ(ds.seenDialogs.count(CharacterDialogKey::FirstGoal), 1u) << "phases survive an ascension";
    EXPECT_EQ(ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::StartWithMoney), 1);

    // Read back from the file, so this shows the new state was written and not just held in
    // memory.
    const DataStore saved = SavedStore();
    EXPECT_TRUE(saved.isAscending) << "a restart mid-ascension comes back to it";
    EXPECT_EQ(saved.chipsEarnedFromAscension, BigDecimal(30));
}

// The reloaded scene's autosave loads the save file before the ascension's store is installed again:
// the file must hold that store already, or the run just given up is back for the frames in between.
TEST_F(AscensionFlowTest, TheReloadedSceneNeverBringsBackTheRunGivenUp) {
    // Empty until the builder runs, so a reload that never happened fails differently from one
    // that found the old run.
    std::optional<bool> fileAscendingAtReload;
    app.GetSceneManager().RegisterScene("SampleScene", [&](engine::Scene& scene) {
        fileAscendingAtReload = SavedStore().isAscending;
        scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        engine::GameObject* screen = scene.CreateObject("AscensionScreen");
        screen->SetActive(false);
        scene.CreateObject("Ascension")->AddComponent<AscensionManager>()->ascensionScreen = screen;
    });
    std::vector<std::pair<bool, std::size_t>> installed;
    // Notes the state at every store change from here on; the fixture's own load is already over.
    GlobalDataStore::OnDataStoreChanged.Subscribe(
        [&] { installed.emplace_back(GlobalDataStore::ds.isAscending, GlobalDataStore::ds.hands.size()); });

    Ascend();
    EXPECT_EQ(fileAscendingAtReload, true);
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(installed.empty());
    for (const auto& [ascending, hands] : installed) {
        EXPECT_TRUE(ascending) << "the run given up was installed again";
        EXPECT_EQ(hands, 0u);
    }
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::PokerChips), BigDecimal(30));
}

TEST_F(AscensionFlowTest, AStartFromASaveMadeMidAscensionShowsTheScreen) {
    DataStore saved;
    // A store in mid-ascension has no hands, as after StartAscension.
    saved.hands.clear();
    saved.isAscending = true;
    WriteSave(saved);
    // As in the game scene, the autosave that installs the save comes before the manager.
    app.GetSceneManager().RegisterScene("SampleScene", [](engine::Scene& scene) {
        scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        engine::GameObject* screen = scene.CreateObject("AscensionScreen");
        screen->SetActive(false);
        scene.CreateObject("Ascension")->AddComponent<AscensionManager>()->ascensionScreen = screen;
    });
    // The save is already on disk, and this load takes the place of a restart of the game.
    app.GetSceneManager().LoadScene("SampleScene");
    EXPECT_TRUE(AscensionManager::IsAscending());
    EXPECT_TRUE(ScreenShown());
}

TEST_F(AscensionFlowTest, ChipsBuyAscensionUpgradesOnlyWhileAscending) {
    // Chips are on hand before the first try, so that its refusal comes from not ascending and not
    // from an empty purse.
    GlobalDataStore::ds.currencies[CurrencyType::PokerChips] = 100;
    EXPECT_FALSE(HandsManager::Get().MaybeBuyUpgrade(UpgradeKey::QuestUnlock, GlobalDataStore::ds.ascensionUpgrades, 1,
                                                     false));
    Ascend();
    EXPECT_TRUE(HandsManager::Get().MaybeBuyUpgrade(UpgradeKey::QuestUnlock, GlobalDataStore::ds.ascensionUpgrades, 1,
                                                    false));
}

TEST_F(AscensionFlowTest, TheStoreReviewIsRequestedTwoSecondsAfterTheSecondSave) {
    Ascend();
    // A frame is 0.125 s. Even with the three frames in Ascend only 1.875 s have passed at the
    // first check; eight more frames bring it to at least 2.5 s after the save.
    Frames(12);  // 1.5 s
    EXPECT_EQ(engine::ReviewService::GetCounters().requests, 0);
    Frames(8);
    EXPECT_EQ(engine::ReviewService::GetCounters().requests, 1);
}

TEST_F(AscensionFlowTest, FinishingStartsANewRunWithItsStartMoney) {
    Ascend();
    AscensionManager::FinishAscension();
    const DataStore& ds = GlobalDataStore::ds;
    EXPECT_FALSE(ds.isAscending);
    ASSERT_EQ(ds.hands.size(), 1u);
    EXPECT_EQ(ds.hands[0]->GetUpgradeLevel(UpgradeKey::NumCardsInHand), 1);
    // Starting raised the level to 1 and finishing raises it again.
    EXPECT_EQ(ds.AscensionLevel, 2) << "each reset of the run counts";
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::Coins), BigDecimal(10000000));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "FInishing ascending"));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Triggered ascension finish logic"));

    // Cleared so that the lines of the first finish cannot satisfy the checks on the second. That
    // second call still logs its opening line but must not pay the start money again.
    log.Clear();
    AscensionManager::FinishAscension();
    EXPECT_TRUE(log.Contains(spdlog::level::info, "FInishing ascending"));
    EXPECT_FALSE(log.Contains(spdlog::level::info, "Triggered ascension finish logic"));
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::Coins), BigDecimal(10000000));
}

TEST_F(AscensionFlowTest, ASecondAscensionWithoutNewCoinsGrantsNothing) {
    Ascend();
    AscensionManager::FinishAscension();
    // The 10,000,000 start coins came in between, and they must not turn into more chips either.
    Ascend();
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::PokerChips), BigDecimal(30));
    EXPECT_EQ(GlobalDataStore::ds.chipsEarnedFromAscension, BigDecimal(30));
}

TEST_F(AscensionFlowTest, InstallingASaveMadeMidAscensionShowsTheScreen) {
    Ascend();
    // Blanks the live store, so the ascending state checked below comes from the save and is not
    // left over from Ascend.
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::SetDataStore(SavedStore());
    EXPECT_TRUE(ScreenShown());
    EXPECT_TRUE(AscensionManager::IsAscending());
}

}  // namespace
