/*
 * Checks that attack damage travels with particles: spawning an effect queues shares of the
 * damage, and the jester's damage total in the data store grows only when particles end. The
 * whirlwind is the exception, dealing its damage in hits during its life. The fixture resets the
 * shared store and the random seed, creates the objects the effects rely on and runs one frame
 * before a test begins. The last test drives the delivery bookkeeping alone, with its particle
 * count deliberately set wrong.
 */
#include "Source/VfxManager.h"

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Random.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/lib/RunLambdaOnUpdateController.h"
#include "Source/upgrades/Upgrade.h"

namespace {

constexpr float FRAME = 0.05f;

class AttackVfxTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The store is static, so runes and damage from one test would carry into the next;
        // TearDown resets it again for tests outside this fixture.
        GlobalDataStore::ds = DataStore();
        // A fixed seed makes the rolls of the rune effects repeat from run to run.
        engine::Random::Seed(3);
        engine::GameObject::Create("lambdas")->AddComponent<RunLambdaOnUpdateController>();
        jester = engine::GameObject::Create("jester")->AddComponent<JokerCharacterManager>();
        vfx = engine::GameObject::Create("vfx")->AddComponent<VfxManager>();
        app.RunFrame(FRAME);
    }
    void TearDown() override { GlobalDataStore::ds = DataStore(); }

    BigDecimal Damage() const { return GlobalDataStore::ds.jokerDamageTaken; }
    // A part of a frame counts as a whole one, and the summed float may add a frame, so tests
    // should not rely on an exact frame count here.
    void RunFor(float seconds)
    {
        for (float t = 0; t < seconds; t += FRAME) app.RunFrame(FRAME);
    }

    engine::Application app;
    JokerCharacterManager* jester = nullptr;
    VfxManager* vfx = nullptr;
};

TEST_F(AttackVfxTest, EachAttackDamagesTheJesterOnlyAsItsParticlesArrive)
{
    // The amounts 100, 20 and 3 occupy different decimal digits, so a wrong total shows which
    // attack was lost or counted twice.
    vfx->SpawnSlashVfxWithDamage(glm::vec3(0.0f), 100);
    vfx->SpawnMagicVfxWithDamage(glm::vec3(0.0f), 20);
    vfx->SpawnRangedVfxWithDamage(glm::vec3(0.0f), 3);
    EXPECT_EQ(Damage(), BigDecimal(0)) << "nothing lands at the call";
    EXPECT_EQ(vfx->slashParticles->particleQueue.size(), 1u);
    EXPECT_EQ(vfx->magicParticles->particleQueue.size(), 1u);
    EXPECT_EQ(vfx->rangedParticles->particleQueue.size(), 1u) << "one arrow without the multishot rune";
    EXPECT_TRUE(vfx->fireballParticles->particleQueue.empty());
    EXPECT_TRUE(vfx->whirlwindParticles->particleQueue.empty());
    RunFor(2);
    EXPECT_EQ(Damage(), BigDecimal(123));
}

TEST_F(AttackVfxTest, RuneExtrasFollowTheirRolls)
{
    GlobalDataStore::ds.runeUpgrades.AddUpgrade(UpgradeKey::RuneMagicFireball, 10);
    GlobalDataStore::ds.runeUpgrades.AddUpgrade(UpgradeKey::RuneRangedMultishot, 3);
    vfx->SpawnMagicVfxWithDamage(glm::vec3(0.0f), 1);
    // Asserted rather than expected, because the next line reads the front of the queue, which is
    // undefined when it is empty.
    ASSERT_EQ(vfx->fireballParticles->particleQueue.size(), 1u) << "a certain fireball at level 10";
    EXPECT_EQ(vfx->fireballParticles->particleQueue.front(), BigDecimal(10));

    vfx->SpawnRangedVfxWithDamage(glm::vec3(0.0f), 8);
    const auto& arrows = vfx->rangedParticles->particleQueue;
    ASSERT_EQ(static_cast<int>(arrows.size()), JokerCharacterManager::GetCurrentRuneRangedMultishotArrowCount());
    // Summing the shares tests the volley as a whole, however the damage is split between the
    // arrows. The comparison is made in double with a small tolerance, since the split may round.
    BigDecimal volley = 0;
    for (const BigDecimal& arrow : arrows) volley += arrow;
    const double multiplier = static_cast<double>(JokerCharacterManager::GetCurrentRuneRangedMultishotTotalMultiplier());
    EXPECT_NEAR(static_cast<double>(volley), 8 * multiplier, 1e-9) << "the volley carries dmg times the multiplier";
}

TEST_F(AttackVfxTest, AWhirlwindHitsOverItsLifeAndItsParticleCarriesNothing)
{
    RunFor(1);  // a game that has run a while: the first hit comes at the first pass
    vfx->SpawnWhirlwindVfxWithDamage(glm::vec3(0.0f), 250);
    app.RunFrame(FRAME);
    // One hit is a 25th of the attack: 250 / 25 = 10.
    EXPECT_EQ(Damage(), BigDecimal(10));
    RunFor(7);
    // More than 150 means at least 16 hits landed, and 260 allows at most 26. If the particle also
    // carried the 250, the total would go far over the limit.
    EXPECT_GT(Damage(), BigDecimal(150));
    EXPECT_LE(Damage(), BigDecimal(260)) << "about 25 hits of a 25th each, and the particle adds nothing";
}

// Counts and queue can fall out of step when particles vanish behind the manager's back; money must
// neither be kept back nor paid twice.
TEST(ParticleDeliveriesOutOfStep, AnEmptySystemHandsOverEveryQueuedShareOnce)
{
    engine::Application app;
    engine::GameObject* object = engine::GameObject::Create("particles");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    auto* manager = object->AddComponent<ParticleSystemEventManager>();
    manager->particleSystem = system;
    BigDecimal delivered = 0;
    int calls = 0;
    manager->SetDeathEvent(
        [&](const BigDecimal& sum) {
            delivered += sum;
            ++calls;
        },
        true);

    manager->Emit(4, glm::vec3(0.0f), 5);
    // Four shares of 5 are queued. Trusting the count of 1 would pay a single share and hold back
    // 15; with no live particles left, the whole 20 is due.
    manager->numSpawnedParticles = 1;  // the count lost track of three particles
    system->Clear();
    manager->DeliverDeaths();
    EXPECT_EQ(delivered, BigDecimal(20));
    EXPECT_TRUE(manager->particleQueue.empty());

    manager->Emit(2, glm::vec3(0.0f), 7);
    // Here the count exceeds the queue, so the delivery must stop at the two shares that exist: 20
    // + 2 x 7 = 34.
    manager->numSpawnedParticles = 9;  // and now counts more than were emitted
    system->Clear();
    manager->DeliverDeaths();
    // The repeated delivery finds an empty queue and must not invoke the callback, which keeps the
    // calls at two.
    manager->DeliverDeaths();
    EXPECT_EQ(delivered, BigDecimal(34)) << "no share paid twice";
    EXPECT_EQ(calls, 2) << "no empty calls";
}

}  // namespace
