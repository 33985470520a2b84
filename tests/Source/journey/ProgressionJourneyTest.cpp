#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Random.h"
#include "Engine/core/Scene.h"
#include "Engine/io/PersistentData.h"
#include "Engine/platform/CloudSaveService.h"
#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/VfxManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/GameManagerSingleton.h"
#include "Source/game/GameTimeManager.h"
#include "Source/game/HandRowList.h"
#include "Source/upgrades/Upgrades.h"

namespace {
struct Buy { UpgradeKey key; bool hand; };

TEST(Probe, Economy) {
    auto folder = std::filesystem::temp_directory_path() / "journey-probe";
    std::filesystem::remove_all(folder);
    engine::PersistentData::SetPath(folder);
    GlobalDataStore::ds = DataStore();
    engine::Random::Seed(5);
    engine::Application app;
    app.GetSceneManager().RegisterScene("SampleScene", [](engine::Scene& scene) {
        scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        scene.CreateObject("GameTimeManager")->AddComponent<GameTimeManager>();
        scene.CreateObject("GameManager")->AddComponent<GameManagerSingleton>();
        scene.CreateObject("VfxManager")->AddComponent<VfxManager>();
        scene.CreateObject("Hands")->AddComponent<HandRowList>();
    });
    app.GetSceneManager().LoadScene("SampleScene");
    HandRowList* rows = app.GetSceneManager().FindActiveComponent<HandRowList>();
    const std::vector<Buy> wish = {
        {UpgradeKey::ClickBonus, false}, {UpgradeKey::NumCardsInHand, true}, {UpgradeKey::AutoFlip, false},
        {UpgradeKey::AutoFlipUpgradeUnlock, false}, {UpgradeKey::NumHands, false}, {UpgradeKey::AutoFlipSpeed, false},
        {UpgradeKey::AutoBonus, true}, {UpgradeKey::HighCardBonus, false}, {UpgradeKey::PairBonus, false},
        {UpgradeKey::TwoPairBonus, false}, {UpgradeKey::ThreeOfAKindBonus, false},{UpgradeKey::StraightBonus, false},{UpgradeKey::FlushBonus, false},{UpgradeKey::FullHouseBonus, false},{UpgradeKey::FourOfAKindBonus, false},{UpgradeKey::IncreaseMaxCardsPerHand, false},
    };
    const float dt = std::stof(getenv("DT") ? getenv("DT") : "0.0166667");
    auto t0 = std::chrono::steady_clock::now();
    int frames = 0;
    double nextReport = 60;
    while (CurrencyManager::Get().GetTotalEarnedValue(CurrencyType::Coins) < BigDecimal(std::stod(getenv("GOAL"))) && frames < 400000) {
        app.RunFrame(dt);
        ++frames;
        for (const auto& row : rows->GetRows())
            if (CardHandController* live = row.Get(); live && live->IsActiveAndEnabled()) live->OnPointerClick();
        // buy cheapest
        DataStore& ds = GlobalDataStore::ds;
        bool bought = true;
        while (bought) {
            bought = false;
            for (const Buy& b : wish) {
                std::vector<IUpgradeContainer*> cs;
                if (b.hand) for (auto& h : ds.hands) cs.push_back(h.get()); else cs.push_back(&ds.globalUpgrades);
                for (IUpgradeContainer* c : cs) {
                    if (!HandsManager::Get().CanBuyUpgrade(b.key, *c)) continue;
                    if (HandsManager::Get().MaybeBuyUpgrade(b.key, *c, 1, false)) { bought = true; }
                }
            }
        }
        if (ds.elapsedGameTime > nextReport) {
            nextReport += 120;
            std::printf("t=%.0f coins=%s total=%s hands=%zu cards=%d click=%d auto=%d speed=%d\n", ds.elapsedGameTime,
                CurrencyManager::Get().GetValue(CurrencyType::Coins).ToString().c_str(),
                CurrencyManager::Get().GetTotalEarnedValue(CurrencyType::Coins).ToString().c_str(), ds.hands.size(),
                ds.hands[0]->GetUpgradeLevel(UpgradeKey::NumCardsInHand), ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::ClickBonus),
                ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::AutoFlip), ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::AutoFlipSpeed));
        }
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    std::printf("frames=%d gametime=%.1f ms=%lld\n", frames, GlobalDataStore::ds.elapsedGameTime, (long long)ms);
    app.Shutdown();
}
}
