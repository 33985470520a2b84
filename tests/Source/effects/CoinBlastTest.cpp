/*
 * Checks that a coin payout reaches the balance exactly once, carried by particles and credited as
 * they end. A blast splits its amount into queued shares, one per particle; deliveries sum the
 * shares of ended particles and hand them to a callback that credits coins. The first two tests
 * drive the delivery step directly on a bare particle system, while the fixture runs the full path
 * with timers, audio and floating text. The data store and sound play times are static and are
 * reset around fixture tests.
 */
#include "Source/VfxManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"
#include "Source/CurrencyManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/lib/timers/TimerManager.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/floatingtext/FloatingTextController.h"

namespace {

constexpr float FRAME = 0.25f;

BigDecimal Coins() { return CurrencyManager::Get().GetValue(CurrencyType::Coins); }

TEST(ParticleDeliveries, WaitForThreeDeathsOrAnEmptySystem) {
    engine::Application app;
    engine::GameObject* object = engine::GameObject::Create("particles");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    auto* manager = object->AddComponent<ParticleSystemEventManager>();
    manager->particleSystem = system;
    std::vector<BigDecimal> calls;
    manager->SetDeathEvent([&](const BigDecimal& sum) { calls.push_back(sum); }, true);

    // These two keep the default lifetime; the longer one set below applies only to particles
    // emitted after it, so the groups end at different times.
    manager->Emit(2, glm::vec3(0.0f), 1);
    system->startLifetime = 2.0f;
    manager->Emit(3, glm::vec3(0.0f), 10);
    app.RunFrame(FRAME);
    system->Simulate(1.0f);  // the two short-lived particles end
    manager->DeliverDeaths();
    EXPECT_TRUE(calls.empty()) << "two deaths wait for a third";
    // At 2.25 s the three longer-lived particles have ended too, and all shares fall due together:
    // 2 x 1 + 3 x 10 = 32.
    system->Simulate(1.0f);
    manager->DeliverDeaths();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], BigDecimal(32)) << "the five deaths arrive in one call";
    EXPECT_TRUE(manager->particleQueue.empty());
}

TEST(ParticleDeliveries, ParticlesWithoutRoomStillDeliverTheirShares) {
    engine::Application app;
    engine::GameObject* object = engine::GameObject::Create("particles");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    // Room for two of the five particles: the other three never exist in the system, but their
    // shares of 2 are already owed and make up the first 6.
    system->maxParticles = 2;
    auto* manager = object->AddComponent<ParticleSystemEventManager>();
    manager->particleSystem = system;
    BigDecimal delivered = 0;
    manager->SetDeathEvent([&](const BigDecimal& sum) { delivered += sum; }, true);
    manager->Emit(5, glm::vec3(0.0f), 2);
    manager->DeliverDeaths();
    EXPECT_EQ(delivered, BigDecimal(6)) << "the three that found no room count as dead at once";
    // Clearing ends the two live particles, whose shares bring the total to 5 x 2 = 10.
    system->Clear();
    manager->DeliverDeaths();
    EXPECT_EQ(delivered, BigDecimal(10));
}

class CoinBlastTest : public testing::Test {
protected:
    void SetUp() override {
        // Starts from an empty balance, which the tests compare with absolute amounts.
        GlobalDataStore::ds = DataStore();
        AudioManager::lastPlayedTime.clear();
        engine::GameObject::Create("timers")->AddComponent<TimerManager>();
        audio = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
        // Two distinct clips let a test tell the sound of the blast from the sound of the landing.
        audio->audioClips.earnCoinsSound = std::make_shared<engine::AudioClip>("earn", 1.0f);
        audio->audioClips.coinImpactSound = std::make_shared<engine::AudioClip>("impact", 0.2f);
        texts = engine::GameObject::Create("texts")->AddComponent<FloatingTextController>();
        vfx = engine::GameObject::Create("vfx")->AddComponent<VfxManager>();
    }
    void TearDown() override {
        GlobalDataStore::ds = DataStore();
        AudioManager::lastPlayedTime.clear();
    }

    engine::Application app;
    AudioManager* audio = nullptr;
    FloatingTextController* texts = nullptr;
    VfxManager* vfx = nullptr;
};

TEST_F(CoinBlastTest, ParticleCountFollowsTheWholeCoins) {
    struct Case {
        BigDecimal amount;
        int want;
    };
    // The count is the whole part of the amount, held between 1 and 40: 12.7 gives 12, while 0.3
    // and 0 still give one particle so that there is something to carry the payout.
    const Case cases[] = {{1000, 40}, {41, 40}, {40, 40}, {BigDecimal(12.7), 12}, {BigDecimal(0.3), 1}, {0, 1}};
    for (const Case& c : cases) EXPECT_EQ(VfxManager::CoinParticleCount(c.amount), c.want) << c.amount.ToString();
}

TEST_F(CoinBlastTest, PayoutArrivesWhenTheParticlesLandNotAtTheCall) {
    vfx->SpawnCoinBlastVfxWithPayout({1.0f, 0.0f, 0.0f}, 1000, false);
    ASSERT_TRUE(vfx->coinParticles);
    EXPECT_EQ(vfx->coinParticles->particleQueue.size(), 40u);
    // 1000 coins over 40 particles make shares of 25.
    EXPECT_EQ(vfx->coinParticles->particleQueue.front(), BigDecimal(25));
    EXPECT_EQ(Coins(), BigDecimal(0));
    std::vector<BigDecimal> balances;
    // Six frames are 1.5 s, enough for the blast to end. The balance after each frame is kept, to
    // show that it is still zero after the first.
    for (int i = 0; i < 6; ++i) {
        app.RunFrame(FRAME);
        balances.push_back(Coins());
    }
    EXPECT_EQ(balances.back(), BigDecimal(1000));
    EXPECT_EQ(balances.front(), BigDecimal(0)) << "nothing before the particles end";
    EXPECT_EQ(CurrencyManager::Get().GetTotalEarnedValue(CurrencyType::Coins), BigDecimal(1000));
}

TEST_F(CoinBlastTest, FractionalAmountsArriveWhole) {
    // Shares of 100/3 among 33 particles are rounded; the last particle carries the rest.
    for (const BigDecimal& amount : {BigDecimal(12.7), BigDecimal(0.3), BigDecimal(100) / BigDecimal(3)}) {
        // Clears the balance between amounts, so that each can be compared exactly, without a
        // tolerance that would hide a lost fraction.
        GlobalDataStore::ds = DataStore();
        vfx->SpawnCoinBlastVfxWithPayout(glm::vec3(0.0f), amount, false);
        for (int i = 0; i < 6; ++i) app.RunFrame(FRAME);
        EXPECT_EQ(Coins(), amount) << amount.ToString() << " gave " << Coins().ToString();
    }
}

TEST_F(CoinBlastTest, CoinsInFlightAreCreditedBeforeTheExitSave) {
    vfx->SpawnCoinBlastVfxWithPayout(glm::vec3(0.0f), 1000, false);
    app.RunFrame(FRAME);
    // Guards the test itself: had all the coins landed already, the exit event would have nothing
    // left to prove.
    ASSERT_LT(Coins(), BigDecimal(1000)) << "the coins must still be flying";
    // Raising the event must pay out the queued shares within the call, since a save that follows
    // it can hold only what is in the balance by then.
    AutoSaveManager::OnSavingForExit.Invoke();
    EXPECT_EQ(Coins(), BigDecimal(1000));
    EXPECT_TRUE(vfx->coinParticles->particleQueue.empty());
    // Runs past the normal end of the blast, when a share left behind would be credited a second
    // time.
    for (int i = 0; i < 6; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(Coins(), BigDecimal(1000)) << "the cleared particles credit nothing twice";
}

TEST_F(CoinBlastTest, OneSummedCreditPerFrame) {
    CurrencyManager::Get().ForceCurrencyUpdate();  // announces what earlier cases left pending
    int credits = 0;
    // The handler refers to a local counter and the currency manager outlives the test, so it has
    // to be unsubscribed before the test ends.
    const engine::EventToken token = CurrencyManager::Get().OnCoinsChanged.Subscribe([&] { ++credits; });
    vfx->SpawnCoinBlastVfxWithPayout(glm::vec3(0.0f), 1000, false);
    vfx->SpawnCoinBlastVfxWithPayout(glm::vec3(0.0f), 500, false);
    int impacts = 0;
    for (int i = 0; i < 6; ++i) {
        // Counting starts after both blasts were spawned, so their opening sounds are left out and
        // only plays during the frames count as impacts.
        const std::size_t before = audio->GetPlayCount();
        app.RunFrame(FRAME);
        impacts += static_cast<int>(audio->GetPlayCount() - before);
        // Announces pending changes after each frame, so coins credited over several frames would
        // raise the counter more than once.
        CurrencyManager::Get().ForceCurrencyUpdate();
    }
    CurrencyManager::Get().OnCoinsChanged.Unsubscribe(token);
    EXPECT_EQ(Coins(), BigDecimal(1500));
    EXPECT_EQ(credits, 1) << "both blasts landed in the same frame and were credited together";
    EXPECT_EQ(impacts, 1);
}

TEST_F(CoinBlastTest, FloatingTextAndSounds) {
    vfx->SpawnCoinBlastVfxWithPayout({3.0f, 4.0f, 0.0f}, 1000, true);
    ASSERT_EQ(FloatingTextController::spawnedList.size(), 1u);
    FloatingText* text = FloatingTextController::spawnedList.front().Get();
    const std::string want =
        LocalizationHelper::Exclamationize("+" + CurrencyManager::FormatCurrencyWithSprite(1000, CurrencyType::Coins));
    EXPECT_EQ(text->text->GetText(), want);
    // The position (3, 4, 0) lies 5 units from the origin, so one unit towards it is (0.6, 0.8,
    // 0), leaving (2.4, 3.2, 0).
    EXPECT_EQ(text->worldPos, glm::vec3(2.4f, 3.2f, 0.0f)) << "moved one unit towards the origin";
    EXPECT_EQ(text->fontSize, 48);
    ASSERT_EQ(audio->GetRecentSounds().size(), 1u);
    EXPECT_EQ(audio->GetRecentSounds().back().clip, audio->audioClips.earnCoinsSound);
    EXPECT_FLOAT_EQ(audio->GetRecentSounds().back().volume, 0.2f);

    app.RunFrame(FRAME);
    // Forgets earlier plays, so that throttling cannot affect the sound of the second blast.
    AudioManager::lastPlayedTime.clear();
    vfx->SpawnCoinBlastVfxWithPayout(glm::vec3(0.0f), 5, false);
    // Still the one text from the first blast, as the second was asked for without any.
    EXPECT_EQ(FloatingTextController::spawnedList.size(), 1u);
    EXPECT_EQ(audio->GetRecentSounds().back().clip, audio->audioClips.earnCoinsSound) << "the sound plays without text";
}

TEST_F(CoinBlastTest, WithoutAnEffectsManagerThePayoutIsCreditedAtOnce) {
    vfx->GetGameObject()->Destroy();
    app.RunFrame(FRAME);
    // With no manager there are no particles to wait for, so the static entry point credits the
    // coins within the call and no frame is run before the check.
    VfxManager::PayoutCoins(glm::vec3(0.0f), 77, true);
    EXPECT_EQ(Coins(), BigDecimal(77));
}

}  // namespace
