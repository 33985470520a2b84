#include "Source/data/AutoSaveManager.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Source/Card.h"
#include "tests/Source/data/SaveLifecycleFixture.h"

namespace {

class AutoSaveManagerTest : public SaveLifecycleFixture {
protected:
    AutoSaveManagerTest()
    {
        app.GetSceneManager().RegisterScene("SampleScene", [](engine::Scene& scene) {
            scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        });
    }

    void LoadGameScene() { app.GetSceneManager().LoadScene("SampleScene"); }

    // Saves started so far, and those that asked the cloud to synchronise.
    static std::int64_t Saves() { return GlobalDataStore::saveCounter; }
    static std::size_t CloudRequests() { return engine::CloudSaveService::Get().PendingCount(); }
};

TEST_F(AutoSaveManagerTest, CreationLoadsTheSave)
{
    WriteSave(StoreAt(2, 50));
    LoadGameScene();
    EXPECT_TRUE(AutoSaveManager::instance);
    EXPECT_TRUE(GlobalDataStore::hasLoaded);
    EXPECT_EQ(GlobalDataStore::ds.AscensionLevel, 2);
}

TEST_F(AutoSaveManagerTest, SavesEveryThirtySecondsOfScaledTimeOnAWorker)
{
    LoadGameScene();
    // 240 frames of 1/8 s: scaled time reaches exactly 30 s, which is not yet more than 30.
    Frames(240);
    EXPECT_EQ(Saves(), 0);
    Frames(1);
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(CloudRequests(), 1u);
    app.GetWorkers().Drain();
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));

    // Paused time does not count.
    app.GetClock().SetTimeScale(0);
    Frames(400);
    EXPECT_EQ(Saves(), 1);
}

TEST_F(AutoSaveManagerTest, APauseSavesWithoutTheCloudAndRestartsTheInterval)
{
    LoadGameScene();
    Frames(80);  // 10 s
    app.SetPaused(true);
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(CloudRequests(), 0u);
    app.SetPaused(false);
    EXPECT_EQ(Saves(), 1);

    // The next periodic save comes 30 s after the pause save, not 30 s after the start.
    Frames(200);  // 35 s since start, 25 s since the pause
    EXPECT_EQ(Saves(), 1);
    Frames(40);  // exactly 30 s since the pause
    EXPECT_EQ(Saves(), 1);
    Frames(1);
    EXPECT_EQ(Saves(), 2);
}

TEST_F(AutoSaveManagerTest, QuittingAndTheSaveButtonWriteAtOnce)
{
    LoadGameScene();
    GlobalDataStore::ds.elapsedGameTime = 5;
    AutoSaveManager::instance->AutoSave();
    EXPECT_EQ(SavedStore().elapsedGameTime, 5);
    EXPECT_EQ(CloudRequests(), 1u);

    GlobalDataStore::ds.elapsedGameTime = 6;
    app.Shutdown();
    EXPECT_EQ(SavedStore().elapsedGameTime, 6);
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Checking ach progress"));
}

TEST_F(AutoSaveManagerTest, ResetReplacesTheGameWithANewStoreAndKeepsTheMilestone)
{
    WriteSave(StoreAt(4, 300));
    LoadGameScene();
    ASSERT_EQ(GlobalDataStore::ds.AscensionLevel, 4);
    MilestonesManager::MaybeHandleJesterDefeated();
    engine::CloudSaveService::Get().Reset();

    engine::Task<void> reset = GlobalDataStore::ResetAll(std::nullopt);
    Frames(2);
    ASSERT_TRUE(reset.IsCompletedSuccessfully());
    // The reloaded scene loaded the old file, then the reset installed the new game over it.
    EXPECT_EQ(GlobalDataStore::ds.AscensionLevel, 0);
    EXPECT_EQ(GlobalDataStore::ds.elapsedGameTime, 0);
    EXPECT_EQ(SavedStore().AscensionLevel, 0);
    EXPECT_EQ(CloudRequests(), 1u);
    EXPECT_TRUE(MilestonesManager::HasPreviouslyDefeatedJester());

    engine::Task<void> ascend = GlobalDataStore::ResetAll(StoreAt(5, 0));
    Frames(2);
    ASSERT_TRUE(ascend.IsCompletedSuccessfully());
    EXPECT_EQ(GlobalDataStore::ds.AscensionLevel, 5);
    EXPECT_EQ(SavedStore().AscensionLevel, 5);
}

// The reloaded scene's autosave loads the save file before the reset installs its store again: the
// file must already hold the new game, or the old one is back for the frames in between.
TEST_F(AutoSaveManagerTest, TheReloadedSceneFindsTheNewGameInTheSaveFile)
{
    struct Case {
        const char* name;
        std::optional<DataStore> newStore;
        std::int32_t wantLevel;
    };
    const Case cases[] = {{"settings reset", std::nullopt, 0}, {"given store", StoreAt(5, 0), 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataStore old = StoreAt(4, 300);
        old.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockSuitBatons, 1);
        WriteSave(old);
        GlobalDataStore::lastWrittenSequence = -1;
        LoadGameScene();
        ASSERT_EQ(GlobalDataStore::ds.AscensionLevel, 4);
        std::optional<std::int32_t> fileLevelAtReload;
        app.GetSceneManager().RegisterScene("SampleScene", [&](engine::Scene& scene) {
            fileLevelAtReload = SavedStore().AscensionLevel;
            scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        });
        std::vector<std::int32_t> installed;
        const engine::EventToken token =
            GlobalDataStore::OnDataStoreChanged.Subscribe([&] { installed.push_back(GlobalDataStore::ds.AscensionLevel); });
        // A write of the old game still on a worker must not land after the new game's write.
        GlobalDataStore::Save(false, false, false, true);

        engine::Task<void> reset = GlobalDataStore::ResetAll(c.newStore);
        Frames(2);
        app.GetWorkers().Drain();
        ASSERT_TRUE(reset.IsCompletedSuccessfully());
        EXPECT_EQ(fileLevelAtReload, c.wantLevel);
        ASSERT_FALSE(installed.empty());
        for (std::int32_t level : installed) EXPECT_EQ(level, c.wantLevel) << "the old game was installed again";
        EXPECT_EQ(GlobalDataStore::ds.AscensionLevel, c.wantLevel);
        EXPECT_EQ(SavedStore().AscensionLevel, c.wantLevel);
        ASSERT_EQ(GlobalDataStore::ds.hands.size(), 1u);
        EXPECT_TRUE(GlobalDataStore::ds.hands[0]->deck == Card::DEFAULT_DECK()) << "the old game's unlocks stay behind";
        GlobalDataStore::OnDataStoreChanged.Unsubscribe(token);
        app.GetSceneManager().RegisterScene("SampleScene", [](engine::Scene& scene) {
            scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        });
    }
}

}  // namespace
