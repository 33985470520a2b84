/*
 * Checks the automatic flip loop over time: when passes start, in what order hands are asked, and
 * how card slots follow the upgrades. In GameLoopTest the fixture ticks its own GameManager after
 * an application frame, and a handler notes the index and time of flips as they start. In
 * LoopHostTest that ticking stays off, so progress comes from the GameManagerSingleton component
 * and its own manager. Tests change the live store directly and then run frames, because the loop
 * reads upgrades and hands from it as it goes.
 */
#include <string>
#include <vector>

#include "Engine/core/GameObject.h"
#include "Engine/core/LogCapture.h"
#include "Engine/core/Time.h"
#include "Source/Card.h"
#include "Source/HandsManager.h"
#include "Source/jokers/Jokers.h"
#include "Source/upgrades/Upgrades.h"
#include "Source/game/GameManagerSingleton.h"
#include "tests/Source/game/GameTestSupport.h"

namespace {

class GameLoopTest : public GameTest {
protected:
    GameLoopTest()
    {
        ticking = true;
        // Turns the hand into its index at the moment of the start, since tests may grow or shrink
        // the list later.
        manager->OnHandFlipStart.Subscribe([this](const std::shared_ptr<DataStoreHand>& flipped) {
            for (std::size_t i = 0; i < ds().hands.size(); ++i)
                if (ds().hands[i] == flipped) starts.push_back({i, engine::Time::TimeSinceStart()});
        });
    }

    struct Start {
        std::size_t hand;
        float time;
    };
    std::vector<Start> starts;
};

TEST_F(GameLoopTest, WithoutAutoFlipNoPassStartsButTapsStillFlip)
{
    SetDeck(0, "3-c");
    // 20 s is more than three of the longest 6 s delays, so a pass would have shown.
    RunFor(20);
    EXPECT_TRUE(starts.empty());
    manager->MaybeFlipHand(ds().hands[0], true);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(GameLoopTest, PassesStartOneDelayApartFromTheFirstTick)
{
    struct Case {
        int speedLevel;
        float delay;
    };
    // The delay falls by 0.2 s per level from 6 s: 6 − 10 × 0.2 = 4, and 6 − 20 × 0.2 = 2.
    const Case cases[] = {{0, 6}, {10, 4}, {20, 2}, {5000, 2}};  // beyond the maximum counts as the maximum
    for (const Case& c : cases) {
        GlobalDataStore::ds = DataStore();
        SetDeck(0, "3-c");
        starts.clear();
        ds().globalUpgrades.upgrades = {{UpgradeKey::AutoFlip, 1}, {UpgradeKey::AutoFlipSpeed, c.speedLevel}};
        EXPECT_EQ(manager->GetAutoFlipDelay(), c.delay);
        const float owned = engine::Time::TimeSinceStart();
        // Two delays and a half second hold exactly three starts: with a delay of 6 s, at about 0,
        // 6 and 12 within 12.5 s.
        RunFor(c.delay * 2 + 0.5f);
        ASSERT_EQ(starts.size(), 3u) << c.speedLevel;
        EXPECT_NEAR(starts[0].time, owned, FRAME) << "the first pass starts on the next tick";
        EXPECT_FLOAT_EQ(starts[1].time - starts[0].time, c.delay);
        EXPECT_FLOAT_EQ(starts[2].time - starts[1].time, c.delay);
    }
}

TEST_F(GameLoopTest, PassAsksEachHandInListOrderTwoTenthsApart)
{
    SetDeck(0, "3-c");
    AddHand("4-c");
    AddHand("5-c");
    ds().globalUpgrades.upgrades = {{UpgradeKey::AutoFlip, 1}};
    RunFor(1);
    ASSERT_EQ(starts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(starts[i].hand, i);
        // 0.2 s is 12.8 frames, so a start can fall up to a frame off.
        EXPECT_NEAR(starts[i].time - starts[0].time, 0.2f * static_cast<float>(i), FRAME);
    }
    EXPECT_GT(Coins(), BigDecimal(0));
}

TEST_F(GameLoopTest, HandBoughtDuringAPassIsFlippedInThatPass)
{
    SetDeck(0, "3-c");
    AddHand("4-c");
    ds().globalUpgrades.upgrades = {{UpgradeKey::AutoFlip, 1}};
    engine::LogCapture log;
    Frame();
    ASSERT_EQ(starts.size(), 1u);
    AddHand("5-c");  // the pass is waiting after the first hand
    RunFor(1);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2].hand, 2u);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);

    // A list that shrinks under the pass simply ends it.
    ds().hands.resize(1);
    // The next pass comes 6 s after the first, so it falls within this run and finds one hand.
    RunFor(6);
    EXPECT_EQ(starts.back().hand, 0u);
}

TEST_F(GameLoopTest, CardSlotsFollowTheCardCountUpgrade)
{
    SetDeck(0, "3-c");
    Frame();
    ASSERT_EQ(hand().cards.size(), 1u);
    const std::shared_ptr<DataStoreHandCard> first = hand().cards[0];

    hand().upgrades[UpgradeKey::NumCardsInHand] = 3;
    Frame();
    ASSERT_EQ(hand().cards.size(), 3u);
    EXPECT_EQ(hand().cards[0], first) << "slots that stay keep their state";
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(hand().cards[i]->curRotation, 180.0f) << "new slots are face down";
        EXPECT_TRUE(hand().cards[i]->card()->Value.empty()) << "and blank";
    }
    const std::shared_ptr<DataStoreHandCard> second = hand().cards[1];
    hand().upgrades[UpgradeKey::NumCardsInHand] = 2;
    Frame();
    // Shrinking drops slots from the end, so the first two remain as the same objects.
    EXPECT_EQ(hand().cards, (std::vector<std::shared_ptr<DataStoreHandCard>>{first, second}));

    // A damaged level never makes more slots than a hand can have, nor fewer than none.
    hand().upgrades[UpgradeKey::NumCardsInHand] = 1000000000;
    Frame();
    EXPECT_EQ(hand().cards.size(), static_cast<std::size_t>(GameManager::GetMaxCardsInHand()));
    EXPECT_EQ(GameManager::GetMaxCardsInHand(), 7);
    hand().upgrades[UpgradeKey::NumCardsInHand] = -4;
    Frame();
    EXPECT_TRUE(hand().cards.empty());
}

TEST_F(GameLoopTest, TickMovesTheCaptionSpringsTheFlipSets)
{
    SetDeck(0, "3-c");
    // Without ticks the flip's own waits still run, but the springs stand still. One card reaches
    // its result at 0.05 + 0.5 = 0.55 s, so after 0.6 s the start value and the target can be read
    // before the spring has moved.
    ticking = false;
    manager->MaybeFlipHand(ds().hands[0], true);
    RunFor(0.6f);
    Spring& lift = *hand().dataStoreHandText.translateSpring;
    EXPECT_EQ(lift.Get(), -0.5f);
    EXPECT_EQ(lift.to, 0.18f);
    ticking = true;
    RunFor(1);
    EXPECT_NEAR(lift.Get(), 0.18f, 0.01f);
}

TEST_F(GameLoopTest, LateGameRunsItsNineHandsWithJokersWithoutAFault)
{
    for (const Upgrade& row : Upgrades::GetUpgrades()) {
        if (row.type == UpgradeType::Global)
            ds().globalUpgrades.upgrades[row.upgradeKey] = row.maxLevel(ds().globalUpgrades);
        if (row.type == UpgradeType::Ascension)
            ds().ascensionUpgrades.upgrades[row.upgradeKey] = row.maxLevel(ds().globalUpgrades);
    }
    // Built after the loop above, because the deck depends on the ascension upgrades it is given.
    const auto deck = Card::GetInitialDeck(&ds().ascensionUpgrades);
    ds().hands.clear();
    for (std::size_t i = 0; i < 9; ++i) {
        auto lateHand = std::make_shared<DataStoreHand>();
        lateHand->upgrades = {{UpgradeKey::NumCardsInHand, 7}, {UpgradeKey::AutoBonus, 10000}};
        lateHand->deck = deck;
        // Takes every fifth joker, indices 0 to 40, so the table needs at least 41 entries.
        const IJoker& joker = *Jokers::JOKERS()[i * 5].second;
        lateHand->joker = DataStoreJoker{joker.JokerType(), joker.CreateData()};
        ds().hands.push_back(std::move(lateHand));
    }
    engine::LogCapture log;
    RunFor(20);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::err), 0u);
    int flips = 0;
    for (const auto& [handType, stats] : ds().handTypeStats) flips += stats.handsPlayed;
    // At the top speed 20 s hold ten passes, or 90 flips; the bound of 80 leaves room for those
    // still running at the end.
    EXPECT_GE(flips, 80) << "nine hands every 2 s";
    EXPECT_EQ(ds().bestHands.size(), GameManager::BEST_HANDS_COUNT);
}

class LoopHostTest : public GameTest {
protected:
    GameManagerSingleton* MakeHost()
    {
        return engine::GameObject::Create("GameManager")->AddComponent<GameManagerSingleton>();
    }
};

TEST_F(LoopHostTest, HostTicksTheLoopAndRefitsSlotsOnStoreAndUpgradeChanges)
{
    SetDeck(0, "3-c 4-d");
    GameManagerSingleton* host = MakeHost();
    EXPECT_EQ(GameManagerSingleton::GetGameManager(), host->gameManager);
    Frame();
    EXPECT_EQ(hand().cards.size(), 2u);

    DataStore replacement;
    replacement.hands[0]->upgrades[UpgradeKey::NumCardsInHand] = 4;
    GlobalDataStore::ds = std::move(replacement);
    GlobalDataStore::OnDataStoreChanged.Invoke();
    EXPECT_EQ(hand().cards.size(), 4u) << "refitted at once, not at the next tick";

    hand().upgrades[UpgradeKey::NumCardsInHand] = 1;
    HandsManager::Get().OnUpgradesChanged.Invoke();
    EXPECT_EQ(hand().cards.size(), 1u);

    ds().globalUpgrades.upgrades = {{UpgradeKey::AutoFlip, 1}};
    int coinAnnouncements = 0;
    // The handler holds a reference to a local and the currency manager outlives the test, hence
    // the Unsubscribe before the test ends.
    const engine::EventToken token = CurrencyManager::Get().OnCoinsChanged.Subscribe([&] { ++coinAnnouncements; });
    // Only the first pass fits in 3 s, the next being due at 6 s, so the coins change once.
    RunFor(3);
    CurrencyManager::Get().OnCoinsChanged.Unsubscribe(token);
    EXPECT_GT(Coins(), BigDecimal(0)) << "the host's tick flips automatically";
    EXPECT_EQ(coinAnnouncements, 1) << "the host runs the once-a-second updater";
}

TEST_F(LoopHostTest, DestroyedHostStopsItsFlipsBeforeTheyPay)
{
    SetDeck(0, "3-c");
    ds().globalUpgrades.upgrades = {{UpgradeKey::AutoFlip, 1}};
    GameManagerSingleton* host = MakeHost();
    // Two frames are about 0.03 s, far short of the result at 0.55 s, so the host is destroyed in
    // mid-flip.
    Frame();
    Frame();
    EXPECT_FALSE(hand().canFlip) << "the first pass is flipping the hand";
    host->GetGameObject()->Destroy();
    RunFor(3);
    EXPECT_EQ(GameManagerSingleton::GetGameManager(), nullptr);
    EXPECT_EQ(Coins(), BigDecimal(0));
    EXPECT_TRUE(hand().latestResults.latestResults.empty());
}

}  // namespace
