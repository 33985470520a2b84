/*
 * Builds a small engine scene around one jester and gives tests short helpers to set rune levels
 * and game time, deal hits, run frames and count stacks. Everything the helpers read or write
 * lives in the global store or on the jester, so the store is reset both before and after a test.
 */
#pragma once

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Random.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/lib/RunLambdaOnUpdateController.h"
#include "Source/lib/animations/FlashManager.h"
#include "Source/lib/timers/TimerManager.h"
#include "Source/ui/floatingtext/FloatingTextController.h"
#include "Source/upgrades/Upgrade.h"

// A scene holding the jester with the effects its hits use, on a fresh store whose game clock the
// test sets by hand.
class JesterFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    JesterFixture()
    {
        // These values are static and outlive a test, so totals, records or input from an earlier
        // one would carry over. The fixed seed makes random draws repeat from run to run.
        GlobalDataStore::ds = DataStore();
        JokerCharacterManager::biggestDamageDealt = 0;
        engine::Input::Reset();
        engine::Random::Seed(7);
        engine::GameObject::Create("timers")->AddComponent<TimerManager>();
        engine::GameObject::Create("lambdas")->AddComponent<RunLambdaOnUpdateController>();
        engine::GameObject::Create("flash")->AddComponent<FlashManager>();
        engine::GameObject::Create("texts")->AddComponent<FloatingTextController>();
        jester = engine::GameObject::Create("Jester")->AddComponent<JokerCharacterManager>();
        // Lets the new components start up before a test deals its first hit.
        Frames(1);
    }
    ~JesterFixture() override { GlobalDataStore::ds = DataStore(); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.RunFrame(FRAME);
    }
    static void SetRuneLevel(UpgradeKey key, int level) { GlobalDataStore::ds.runeUpgrades.upgrades[key] = level; }
    static void SetGameTime(double seconds) { GlobalDataStore::ds.elapsedGameTime = seconds; }
    static const BigDecimal& Damage() { return GlobalDataStore::ds.jokerDamageTaken; }
    // The damage one hit adds to the total.
    BigDecimal Hit(const BigDecimal& amount, DamageType type, bool isActive = true)
    {
        // Has to be a copy: Damage returns a reference to the live total, and a reference kept
        // here would make the difference 0.
        const BigDecimal before = Damage();
        jester->TakeDamage(amount, type, isActive);
        return Damage() - before;
    }
    std::size_t Stacks(BuffType type) const
    {
        // The list is null for a kind not yet applied and empty once its stacks have expired; both
        // count as 0.
        const BuffLinkedList* stacks = jester->GetBuffs(type);
        return stacks ? stacks->Count() : 0;
    }

    // Members are built before the constructor body runs, so the application exists before the
    // first object is created in it.
    engine::Application app;
    JokerCharacterManager* jester = nullptr;
};
