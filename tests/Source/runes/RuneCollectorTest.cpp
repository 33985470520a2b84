/*
 * Checks rune missions, which pay one rune each time 300 s divided by the number of collectors has
 * passed on the game clock. Buying a collector costs coins and changes the length of the running
 * mission, while Tick pays out and starts the next one. The tests move the clock themselves and
 * tick after each step. Start times that can't be real, as a store may hold before the first
 * mission, are covered as well.
 */
#include "Source/characters/RuneManager.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/formatters/SaveSerializer.h"

namespace {

class RuneCollectorTest : public testing::Test {
protected:
    void SetUp() override {
        GlobalDataStore::ds = DataStore();
        token = runes().OnRunesChanged.Subscribe([this] { ++runeEvents; });
    }
    void TearDown() override {
        // The handler captures this fixture, while the manager is shared between tests, so the
        // subscription must not outlive it.
        runes().OnRunesChanged.Unsubscribe(token);
        GlobalDataStore::ds = DataStore();
    }

    static RuneManager& runes() { return RuneManager::Get(); }
    static DataStoreRunes& data() { return GlobalDataStore::ds.runes; }
    static BigDecimal Runes() { return CurrencyManager::Get().GetValue(CurrencyType::Runes); }
    static void SetCoins(const BigDecimal& coins) { GlobalDataStore::ds.currencies[CurrencyType::Coins] = coins; }
    // Advances the game clock to t, ticking once a second on the way.
    static void RunUntil(double t) {
        // Moves in whole seconds and stops before passing t. The target is an absolute clock time,
        // not a duration.
        while (GlobalDataStore::ds.elapsedGameTime + 1.0 <= t) {
            GlobalDataStore::ds.elapsedGameTime += 1.0;
            runes().Tick();
        }
    }
    static void BuyCollectors(int n) {
        for (int i = 0; i < n; ++i) {
            // Sets the balance to the exact price, overwriting any coins held before.
            SetCoins(runes().GetCurrentRuneCollectorPrice().value);
            ASSERT_TRUE(runes().TryPurchaseRuneCollector());
        }
    }

    engine::EventToken token = 0;
    int runeEvents = 0;
};

// Four collectors give 300 / 4 = 75 s: nothing at 74, one rune at 75 and a second at 150, which
// shows that the next mission starts on payment.
TEST_F(RuneCollectorTest, MissionLengthFollowsTheCollectors) {
    struct Case {
        int collectors;
        double runeEvery;
    };
    for (const Case c : {Case{1, 300}, Case{4, 75}}) {
        GlobalDataStore::ds = DataStore();
        BuyCollectors(c.collectors);
        EXPECT_FLOAT_EQ(runes().GetCurrentMissionTimeRemaining(), static_cast<float>(c.runeEvery));
        RunUntil(c.runeEvery - 1);
        EXPECT_EQ(Runes(), BigDecimal(0)) << c.collectors;
        RunUntil(c.runeEvery);
        EXPECT_EQ(Runes(), BigDecimal(1)) << c.collectors;
        RunUntil(2 * c.runeEvery);
        EXPECT_EQ(Runes(), BigDecimal(2)) << c.collectors;
    }
    // Two runes in each of the two cases. The purchases raise no event of this kind.
    EXPECT_EQ(runeEvents, 4);
}

// After 200 s of a 300 s mission, the second collector cuts the length to 150 s. The mission is
// then overdue by 50 s; the remaining time reads 0 rather than negative, and the next tick pays.
TEST_F(RuneCollectorTest, ASecondCollectorShortensTheRunningMissionAtOnce) {
    BuyCollectors(1);
    RunUntil(200);
    BuyCollectors(1);
    EXPECT_EQ(data().currentMissionStartGameTime, 0.0) << "a purchase does not restart the mission";
    EXPECT_FLOAT_EQ(runes().GetRuneMissionDurationSec(), 150.0f);
    EXPECT_EQ(runes().GetCurrentMissionTimeRemaining(), 0.0f);
    runes().Tick();
    EXPECT_EQ(Runes(), BigDecimal(1));
}

TEST_F(RuneCollectorTest, PricesGrowByHalfAndAShortBalanceChangesNothing) {
    EXPECT_EQ(runes().GetCurrentRuneCollectorPrice().value, BigDecimal(1e12));
    BuyCollectors(1);
    EXPECT_EQ(runes().GetCurrentRuneCollectorPrice().value, BigDecimal(1.5e12));
    BuyCollectors(1);
    EXPECT_EQ(runes().GetCurrentRuneCollectorPrice().value, BigDecimal(2.25e12));
    // One coin below the third price, 1e12 * 1.5 * 1.5.
    SetCoins(BigDecimal(2.25e12) - BigDecimal(1));
    EXPECT_FALSE(runes().TryPurchaseRuneCollector());
    EXPECT_EQ(data().runeCollectors, 2);
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::Coins), BigDecimal(2.25e12) - BigDecimal(1));
}

TEST_F(RuneCollectorTest, WithoutCollectorsNothingRunsAndNothingDividesByZero) {
    EXPECT_EQ(data().currentMissionStartGameTime, std::numeric_limits<double>::lowest());
    runes().Tick();
    // Without collectors, a tick replaces the initial start time with the NO_MISSION marker.
    EXPECT_EQ(data().currentMissionStartGameTime, RuneManager::NO_MISSION);
    EXPECT_EQ(runes().GetCurrentMissionTimeRemaining(), 0.0f);
    // No collectors give the same length as one, which keeps the division away from zero.
    EXPECT_EQ(runes().GetRuneMissionDurationSec(), 300.0f);
    data().runeCollectors = -3;  // from a damaged save
    RunUntil(1000);
    EXPECT_EQ(Runes(), BigDecimal(0));
}

// None of these values counts as a running mission: the full 300 s is shown, and the first tick
// starts a mission instead of paying. 1e300 is a finite number but lies far after the clock's 5000
// s.
TEST_F(RuneCollectorTest, ANeverStartTimeIsNoMissionAndPaysNothing) {
    const double starts[] = {std::numeric_limits<double>::lowest(), RuneManager::NO_MISSION,
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                             1e300};
    for (const double start : starts) {
        GlobalDataStore::ds = DataStore();
        GlobalDataStore::ds.elapsedGameTime = 5000;
        data().runeCollectors = 1;
        data().currentMissionStartGameTime = start;
        EXPECT_FLOAT_EQ(runes().GetCurrentMissionTimeRemaining(), 300.0f) << start;
        runes().Tick();
        EXPECT_EQ(Runes(), BigDecimal(0)) << start;
        EXPECT_EQ(data().currentMissionStartGameTime, 5000.0) << "a new mission starts now, " << start;
    }
}

// Unlike the values above, -1e38 is accepted as a very old start. The elapsed 1e300 s is beyond
// the float range of about 3.4e38, so it must be limited while still a double.
TEST_F(RuneCollectorTest, AHugeElapsedTimeIsClampedBeforeItBecomesAFloat) {
    data().runeCollectors = 1;
    data().currentMissionStartGameTime = -1e38;
    GlobalDataStore::ds.elapsedGameTime = 1e300;
    EXPECT_EQ(runes().GetCurrentMissionTimeRemaining(), 0.0f);
    runes().Tick();
    EXPECT_EQ(Runes(), BigDecimal(1)) << "one rune per tick, however long ago the mission began";
}

TEST_F(RuneCollectorTest, ARunningMissionSurvivesASaveAndARestart) {
    BuyCollectors(2);
    RunUntil(100);
    const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(GlobalDataStore::ds);
    // Emptied before reading, so the values checked below can only come from the saved bytes.
    GlobalDataStore::ds = DataStore();
    SaveReadResult read = SaveSerializer::Deserialize(bytes);
    ASSERT_TRUE(read.IsReadable()) << read.error;
    GlobalDataStore::ds = std::move(*read.store);
    EXPECT_EQ(data().runeCollectors, 2);
    EXPECT_FLOAT_EQ(runes().GetCurrentMissionTimeRemaining(), 50.0f);
    // Continues from the restored clock at 100 s; two collectors make the mission end at 150 s.
    RunUntil(150);
    EXPECT_EQ(Runes(), BigDecimal(1));
}

}  // namespace
