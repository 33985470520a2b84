// The jester under a late-game barrage: every debuff unlocked with its stacks at a cap of 55, a few
// hundred burns ticking, and a frame's worth of particle hits landing at once.
//
// JesterHitsInOneFrame times the hits of one frame (200 of them, the multiplier worked out once per
// damage type); JesterFrame times the jester's own frame step: its burn pass, the expiry sweep and
// the buff row.
#include <benchmark/benchmark.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/buffs/BuffRowController.h"
#include "Source/upgrades/Upgrade.h"

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int HITS_PER_FRAME = 200;
constexpr int BURNS = 300;

struct Barrage {
    Barrage()
    {
        GlobalDataStore::ds = DataStore();
        for (UpgradeKey key : {UpgradeKey::RuneMagicDebuff, UpgradeKey::RuneRangedDebuff, UpgradeKey::RuneMeleeDebuff,
                               UpgradeKey::RuneAllDamageBoost, UpgradeKey::RuneRangedDamageOverTime})
            GlobalDataStore::ds.runeUpgrades.upgrades[key] = 1;
        for (UpgradeKey key : {UpgradeKey::RuneMagicDebuffStacks, UpgradeKey::RuneRangedDebuffStacks,
                               UpgradeKey::RuneMeleeDebuffStacks, UpgradeKey::RuneMagicDebuffDuration,
                               UpgradeKey::RuneRangedDebuffDuration, UpgradeKey::RuneMeleeDebuffDuration})
            GlobalDataStore::ds.runeUpgrades.upgrades[key] = 10;
        jester = engine::GameObject::Create("Jester")->AddComponent<JokerCharacterManager>();
        jester->buffRowController = engine::GameObject::Create("Buffs")->AddComponent<BuffRowController>();
        app.RunFrame(FRAME);
        for (int i = 0; i < BURNS; ++i) jester->TakeDamage(100, DamageType::Ranged, true);
        for (int i = 0; i < 60; ++i) {
            jester->TakeDamage(100, DamageType::Melee, true);
            jester->TakeDamage(100, DamageType::Magic, true);
        }
    }
    ~Barrage() { GlobalDataStore::ds = DataStore(); }

    engine::Application app;
    JokerCharacterManager* jester = nullptr;
};

void JesterHitsInOneFrame(benchmark::State& state)
{
    Barrage barrage;
    const DamageType types[] = {DamageType::Melee, DamageType::Ranged, DamageType::Magic};
    for (auto _ : state) {
        for (int i = 0; i < HITS_PER_FRAME; ++i) barrage.jester->TakeDamage(100, types[i % 3], false);
        state.PauseTiming();
        barrage.app.RunFrame(FRAME);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * HITS_PER_FRAME);
}
BENCHMARK(JesterHitsInOneFrame)->Unit(benchmark::kMicrosecond);

void JesterFrame(benchmark::State& state)
{
    Barrage barrage;
    for (auto _ : state) barrage.app.RunFrame(FRAME);
}
BENCHMARK(JesterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
