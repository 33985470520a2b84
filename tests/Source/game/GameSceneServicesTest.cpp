/*
 * Builds the game scene in a running application and checks that timers, per-frame lambdas and
 * purchase sounds work there. The constructor points persistent data at a temporary folder, resets
 * global state, registers the scene and loads it; the test then advances frames of 1/30 s. The
 * folder outlives the application because it is declared first.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/TemporaryFolder.h"
#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/data/GameTimeManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/lib/RunLambdaOnUpdate.h"
#include "Source/lib/timers/GoodTimer.h"
#include "Source/ui/goals/CarnivalSceneSetup.h"
#include "tests/Source/support/NewProcess.h"

namespace {

// The game scene built as the game builds it, headless: what the flip loop, the dialogs and the
// purchases rely on from the scene's services must work there, not only in tests that add them.
class GameSceneServicesTest : public ::testing::Test {
protected:
    GameSceneServicesTest()
    {
        // Set before the services exist, so they find the temporary folder from the start.
        engine::PersistentData::SetPath(folder.Path());
        ResetToNewProcess();
        app = std::make_unique<engine::Application>();
        // This only registers the builder under a name; the objects are made when LoadScene asks
        // for it.
        app->GetSceneManager().RegisterScene("SampleScene", [](engine::Scene& scene) {
            scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
            scene.CreateObject("GameTimeManager")->AddComponent<GameTimeManager>();
            CarnivalSceneSetup::Build(scene);
        });
        app->GetSceneManager().LoadScene("SampleScene");
        Frames(2);
    }
    ~GameSceneServicesTest() override
    {
        // The application goes first, so that scene components are torn down before the global
        // state is reset.
        app.reset();
        ResetToNewProcess();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app->RunFrame(1.0f / 30.0f);
    }

    engine::TemporaryFolder folder{"game-scene-services"};
    std::unique_ptr<engine::Application> app;
};

TEST_F(GameSceneServicesTest, TimersLambdasAndSoundsWorkInTheBuiltScene)
{
    int fired = 0;
    const auto timer = GoodTimer::Create(0.5f, [&fired] { ++fired; });
    int runs = 0;
    const auto lambda = RunLambdaOnUpdate::AddLambda(nullptr, [&runs] { ++runs; });
    // 10 frames make 0.33 s and 20 make 0.67 s, on either side of the timer's 0.5 s.
    Frames(10);
    EXPECT_EQ(fired, 0) << "a third of a second in";
    Frames(10);
    EXPECT_EQ(fired, 1);
    EXPECT_GE(runs, 20);

    ASSERT_TRUE(AudioManager::instance.Get());
    // Counted before the coins are added, so a rise of exactly one also shows that the credit made
    // no sound.
    const std::size_t soundsBefore = AudioManager::instance.Get()->GetRecentSounds().size();
    CurrencyManager::Get().AddCurrency(BigDecimal(1000), CurrencyType::Coins);
    ASSERT_TRUE(HandsManager::Get().MaybeBuyUpgrade(UpgradeKey::ClickBonus, GlobalDataStore::ds.globalUpgrades, 1, false));
    EXPECT_EQ(AudioManager::instance.Get()->GetRecentSounds().size(), soundsBefore + 1) << "the purchase sound";
}

}  // namespace
