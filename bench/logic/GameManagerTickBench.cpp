// One frame of the flip loop on a late-game store: nine hands of seven cards drawn from the fully
// unlocked deck, every global and ascension upgrade at its maximum (so the automatic pass runs every
// 2 s with the largest bonuses), and a different joker in every hand. Frames are 1/60 s.
//
// GameManagerTick times the tick alone; GameLoopFrame times the tick together with the rest of the
// frame the flips live in (their card turns, scoring and records run as resumed waits).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Engine/core/Application.h"
#include "Engine/core/Random.h"
#include "Source/Card.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/GameManager.h"
#include "Source/jokers/Jokers.h"
#include "Source/upgrades/Upgrades.h"

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int HANDS = 9;
constexpr int CARDS = 7;

DataStore LateGameStore()
{
    DataStore store;
    for (const Upgrade& row : Upgrades::GetUpgrades()) {
        if (row.type == UpgradeType::Global)
            store.globalUpgrades.upgrades[row.upgradeKey] = row.maxLevel(store.globalUpgrades);
        if (row.type == UpgradeType::Ascension)
            store.ascensionUpgrades.upgrades[row.upgradeKey] = row.maxLevel(store.globalUpgrades);
    }
    const std::vector<std::shared_ptr<const Card>> deck = Card::GetInitialDeck(&store.ascensionUpgrades);
    store.hands.clear();
    const auto& jokers = Jokers::JOKERS();
    for (int i = 0; i < HANDS; ++i) {
        auto hand = std::make_shared<DataStoreHand>();
        hand->upgrades = {{UpgradeKey::NumCardsInHand, CARDS}, {UpgradeKey::AutoBonus, 10000}};
        hand->deck = deck;
        const IJoker& joker = *jokers[static_cast<std::size_t>(i * 5) % jokers.size()].second;
        hand->joker.jokerType = joker.JokerType();
        hand->joker.jokerData = joker.CreateData();
        store.hands.push_back(std::move(hand));
    }
    return store;
}

// A running application with the late-game store live and its flips under way.
struct LateGame {
    LateGame()
    {
        engine::Random::Seed(3);
        GlobalDataStore::ds = LateGameStore();
        // Warm up over a few passes so that every hand is mid-flip and the records are full.
        for (int i = 0; i < 600; ++i) Frame();
    }
    ~LateGame()
    {
        manager->SetDestroyed();
        GlobalDataStore::ds = DataStore();
    }
    void Frame()
    {
        app.RunFrame(FRAME);
        manager->Tick(GlobalDataStore::ds);
    }

    engine::Application app;
    std::shared_ptr<GameManager> manager = std::make_shared<GameManager>();
};

void GameManagerTick(benchmark::State& state)
{
    LateGame game;
    for (auto _ : state) {
        game.app.RunFrame(FRAME);
        const auto start = std::chrono::steady_clock::now();
        game.manager->Tick(GlobalDataStore::ds);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(GameManagerTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

int RecordedFlips()
{
    int flips = 0;
    for (const auto& [handType, stats] : GlobalDataStore::ds.handTypeStats) flips += stats.handsPlayed;
    return flips;
}

void GameLoopFrame(benchmark::State& state)
{
    LateGame game;
    const int flipsBefore = RecordedFlips();
    for (auto _ : state) game.Frame();
    // How many flips the measured frames finished, per second of play.
    state.counters["flipsPerGameSecond"] =
        static_cast<double>(RecordedFlips() - flipsBefore) / (static_cast<double>(state.iterations()) * FRAME);
}
BENCHMARK(GameLoopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
