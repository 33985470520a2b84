/*
 * Plays the game scene headlessly for simulated seconds and judges the result by its economy:
 * flips counted, coins earned, clock advanced, save file grown. The fixture points persistent data
 * at a temporary folder and resets process-wide state around each test, so sessions share progress
 * through the save file there. One test plays two tapped sessions with a reset between them and
 * compares the stores read back from disk. The other writes a save with automatic flipping bought,
 * loads it into a scene without a hands controller, and checks the live store before shutting
 * down.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Random.h"
#include "Engine/core/Scene.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/TemporaryFolder.h"
#include "Source/CurrencyManager.h"
#include "Source/EvaluationResult.h"
#include "Source/VfxManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/formatters/SaveSerializer.h"
#include "Source/game/GameManagerSingleton.h"
#include "Source/data/GameTimeManager.h"
#include "Source/game/HandsController.h"
#include "tests/Source/support/NewProcess.h"

namespace {

// Whole runs of the game scene without a window: each session is a process of its own, from
// loading the save to quitting with a save.
class HeadlessPlayTest : public ::testing::Test {
protected:
    HeadlessPlayTest()
    {
        engine::PersistentData::SetPath(folder);
        ResetProcess();
    }
    // The body of a destructor runs before the members are destroyed, so the temporary folder
    // still exists during this last reset.
    ~HeadlessPlayTest() override { ResetProcess(); }

    static void ResetProcess()
    {
        ResetToNewProcess();
        CurrencyManager::Get().ForceCurrencyUpdate();
    }

    // Plays the game scene for seconds of 1/60 s frames, tapping every shown hand four times a
    // second, then quits the way the game does.
    static void PlaySession(int seconds)
    {
        // The application is local to the call, so each session builds its own scene and tears it
        // down on return.
        engine::Application app;
        app.GetSceneManager().RegisterScene("SampleScene", [](engine::Scene& scene) {
            scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
            scene.CreateObject("GameTimeManager")->AddComponent<GameTimeManager>();
            scene.CreateObject("GameManager")->AddComponent<GameManagerSingleton>();
            scene.CreateObject("VfxManager")->AddComponent<VfxManager>();
            scene.CreateObject("Hands")->AddComponent<HandsController>();
        });
        app.GetSceneManager().LoadScene("SampleScene");
        // The lookup comes before the first frame, so LoadScene has to have created the objects by
        // the time it returns.
        HandsController* rows = app.GetSceneManager().FindActiveComponent<HandsController>();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            app.RunFrame(1.0f / 60);
            // Frames 0, 15, 30 and 45 of each 60 get through. A 40 s session has 2400 frames and
            // so 160 rounds of taps.
            if (frame % 15 != 0) continue;
            for (const engine::Ref<CardHandController>& row : rows->GetRows())
                if (CardHandController* live = row.Get(); live && live->IsActiveAndEnabled()) live->OnPointerClick();
        }
        app.Shutdown();
    }

    // Reads the save slot back from disk. An unreadable file fails the test through EXPECT, since
    // ASSERT cannot be used in a function that returns a value, and an empty store is returned so
    // that the caller can go on.
    DataStore SavedStore() const
    {
        std::ifstream in(folder / "saves" / "1.save", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SaveReadResult read = SaveSerializer::Deserialize(bytes);
        EXPECT_TRUE(read.IsReadable()) << read.error;
        return read.store.value_or(DataStore());
    }

    // A store without a Coins entry counts as a balance of zero.
    static BigDecimal Coins(const DataStore& store)
    {
        const auto it = store.currencies.find(CurrencyType::Coins);
        return it == store.currencies.end() ? BigDecimal(0) : it->second;
    }
    static int Flips(const DataStore& store)
    {
        int flips = 0;
        for (const auto& [handType, stats] : store.handTypeStats) flips += stats.handsPlayed;
        return flips;
    }

    // Must be declared before folder, which is initialised from it. Both are ready before the
    // constructor body hands the path to PersistentData.
    engine::TemporaryFolder tempFolder{"headless-play"};
    const std::filesystem::path folder = tempFolder.Path();
};

TEST_F(HeadlessPlayTest, TappedGameEarnsSavesAndResumesAfterARestart)
{
    // Seeded once, before the first session, so that the thresholds below are checked against a
    // repeatable run.
    engine::Random::Seed(11);
    PlaySession(40);
    const DataStore first = SavedStore();
    EXPECT_GT(Coins(first), BigDecimal(0)) << "the coins of the flips landed and were saved";
    EXPECT_GE(Flips(first), 20);
    EXPECT_FALSE(first.hands.at(0)->latestResults.latestResults.empty());
    // 40 s are played; the second of slack absorbs rounding in the summed frame times.
    EXPECT_GE(first.elapsedGameTime, 39.0);
    const std::size_t firstSize = std::filesystem::file_size(folder / "saves" / "1.save");

    // Stands for the restart: what the second session knows of the first has to come from the save
    // file.
    ResetProcess();
    PlaySession(40);
    const DataStore second = SavedStore();
    EXPECT_GT(Coins(second), Coins(first)) << "the second run went on from the first one's balance";
    EXPECT_GT(Flips(second), Flips(first));
    EXPECT_GE(second.elapsedGameTime, first.elapsedGameTime + 39.0) << "the game clock resumed";
    EXPECT_GT(std::filesystem::file_size(folder / "saves" / "1.save"), firstSize);
    // No flip is paid twice: the lifetime total is at most the sum of the recorded payouts, short
    // only of the coins still flying when each run quit.
    BigDecimal recorded(0);
    for (const auto& [handType, stats] : second.handTypeStats) recorded = recorded + stats.totalScore;
    const BigDecimal earned = second.totalCurrencyEarnings.at(CurrencyType::Coins);
    // With recorded payouts of 1000, a lifetime total above 900 and up to 1000 passes. More would
    // mean a double payment, and 900 or less would mean lost coins.
    EXPECT_LE(earned, recorded);
    EXPECT_GT(earned, recorded * BigDecimal(0.9));
}

TEST_F(HeadlessPlayTest, AutomaticFlipPaysWithoutTaps)
{
    DataStore store;
    // The upgrades go into the save file rather than the live store, so the test also covers
    // loading them.
    store.globalUpgrades.upgrades = {{UpgradeKey::AutoFlip, 1}, {UpgradeKey::AutoFlipSpeed, 20}};
    std::filesystem::create_directories(folder / "saves");
    const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(store);
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before the scene is loaded.
    std::ofstream(folder / "saves" / "1.save", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    engine::Application app;
    app.GetSceneManager().RegisterScene("SampleScene", [](engine::Scene& scene) {
        scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        scene.CreateObject("GameTimeManager")->AddComponent<GameTimeManager>();
        scene.CreateObject("GameManager")->AddComponent<GameManagerSingleton>();
    });
    app.GetSceneManager().LoadScene("SampleScene");
    // 1200 frames make 20 s, room for ten passes at 2 s each. The check asks for nine, so a last
    // pass still under way does no harm.
    for (int frame = 0; frame < 60 * 20; ++frame) app.RunFrame(1.0f / 60);
    EXPECT_GE(Flips(GlobalDataStore::ds), 9) << "a pass every 2 s";
    EXPECT_GT(CurrencyManager::Get().GetValue(CurrencyType::Coins), BigDecimal(0));
    app.Shutdown();
}

}  // namespace
