/*
 * Checks how balances change in the global store and how those changes are announced. A credit
 * raises both balance and lifetime total, a covered debit lowers only the balance, and both merely
 * mark the currency as changed. The mark becomes an event later, through ForceCurrencyUpdate or
 * the updater routine, so several changes can share one announcement. The manager is one shared
 * object that outlives a test, so marks and subscriptions have to be cleared around each one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"

namespace {

// Records the name of each announced currency in raised, in the order the events arrive.
class CurrencyManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        GlobalDataStore::ds = DataStore();
        CurrencyManager& currencies = CurrencyManager::Get();
        // Clears marks left from earlier without announcing them, so the first update in a test
        // reports only that test's changes.
        currencies.OnCoinsChangedDirty = currencies.OnChipsChangedDirty = currencies.OnRunesChangedDirty = false;
        // The order coins, chips, runes matters: TearDown picks the tokens by index.
        tokens = {currencies.OnCoinsChanged.Subscribe([this] { raised.push_back("coins"); }),
                  currencies.OnChipsChanged.Subscribe([this] { raised.push_back("chips"); }),
                  currencies.OnRunesChanged.Subscribe([this] { raised.push_back("runes"); })};
    }
    void TearDown() override
    {
        CurrencyManager& currencies = CurrencyManager::Get();
        // The handlers hold a pointer to this test object, so they must go before it is destroyed.
        // Only then does the forced update clear the remaining marks, with these handlers no
        // longer listening.
        currencies.OnCoinsChanged.Unsubscribe(tokens[0]);
        currencies.OnChipsChanged.Unsubscribe(tokens[1]);
        currencies.OnRunesChanged.Unsubscribe(tokens[2]);
        currencies.ForceCurrencyUpdate();
        GlobalDataStore::ds = DataStore();
    }

    static CurrencyManager& currencies() { return CurrencyManager::Get(); }

    std::vector<engine::EventToken> tokens;
    std::vector<std::string> raised;
};

TEST_F(CurrencyManagerTest, ReadingAnUncreditedCurrencyIsZeroAndCreatesNothing)
{
    for (CurrencyType type : {CurrencyType::Coins, CurrencyType::PokerChips, CurrencyType::Runes}) {
        EXPECT_EQ(currencies().GetValue(type), BigDecimal(0));
        EXPECT_EQ(currencies().GetTotalEarnedValue(type), BigDecimal(0));
        EXPECT_TRUE(currencies().HasGte(0, type));
        EXPECT_FALSE(currencies().HasGte(1, type));
    }
    // Reads must not insert entries, which indexing the map for an absent currency would do.
    EXPECT_TRUE(GlobalDataStore::ds.currencies.empty());
    EXPECT_TRUE(GlobalDataStore::ds.totalCurrencyEarnings.empty());
}

TEST_F(CurrencyManagerTest, CreditRaisesBalanceAndLifetimeTotal)
{
    currencies().AddCurrency(5, CurrencyType::Coins);
    // 2.5 and 7.5 are exact in binary, so the sums can be compared for equality.
    currencies().AddCurrency(CurrencyAndValue{CurrencyType::Coins, 2.5});
    EXPECT_EQ(currencies().GetValue(CurrencyType::Coins), BigDecimal(7.5));
    EXPECT_EQ(currencies().GetTotalEarnedValue(CurrencyType::Coins), BigDecimal(7.5));
    EXPECT_TRUE(currencies().HasTotalEarnedGte(CurrencyAndValue{CurrencyType::Coins, 7.5}));
    EXPECT_FALSE(currencies().HasTotalEarnedGte(8, CurrencyType::Coins));
    EXPECT_EQ(currencies().GetValue(CurrencyType::Runes), BigDecimal(0));
    EXPECT_TRUE(currencies().OnCoinsChangedDirty);
    EXPECT_FALSE(currencies().OnRunesChangedDirty);

    // A zero credit still creates the entries and marks the currency changed.
    currencies().AddCurrency(0, CurrencyType::PokerChips);
    EXPECT_EQ(GlobalDataStore::ds.currencies.count(CurrencyType::PokerChips), 1u);
    EXPECT_EQ(GlobalDataStore::ds.totalCurrencyEarnings.count(CurrencyType::PokerChips), 1u);
    EXPECT_TRUE(currencies().OnChipsChangedDirty);
}

TEST_F(CurrencyManagerTest, DebitTakesOnlyWhatTheBalanceCovers)
{
    currencies().AddCurrency(10, CurrencyType::Runes);
    // Announces the credit and clears its mark, so the marks checked below can come only from the
    // debits.
    currencies().ForceCurrencyUpdate();
    raised.clear();

    // A debit above the balance is refused whole: nothing is taken and nothing is marked.
    EXPECT_FALSE(currencies().MaybeSubtractCurrency(11, CurrencyType::Runes));
    EXPECT_EQ(currencies().GetValue(CurrencyType::Runes), BigDecimal(10));
    EXPECT_FALSE(currencies().OnRunesChangedDirty);

    // Spending the exact balance is allowed and leaves 0, while the lifetime total stays at 10.
    EXPECT_TRUE(currencies().MaybeSubtractCurrency(CurrencyAndValue{CurrencyType::Runes, 10}));
    EXPECT_EQ(currencies().GetValue(CurrencyType::Runes), BigDecimal(0));
    EXPECT_EQ(currencies().GetTotalEarnedValue(CurrencyType::Runes), BigDecimal(10));
    EXPECT_TRUE(currencies().OnRunesChangedDirty);

    // A refused debit of a currency never credited creates no entry.
    EXPECT_FALSE(currencies().MaybeSubtractCurrency(1, CurrencyType::Coins));
    EXPECT_EQ(GlobalDataStore::ds.currencies.count(CurrencyType::Coins), 0u);
    // The successful debit only set a mark, so no event has been raised without an update.
    EXPECT_TRUE(raised.empty());
}

TEST_F(CurrencyManagerTest, ChangesAreAnnouncedOncePerCurrencyInFixedOrder)
{
    // Runes are credited first but announced after coins: the order belongs to the update, not to
    // the credits. The two coin credits share one mark and so one event, and a second update finds
    // no marks.
    currencies().AddCurrency(1, CurrencyType::Runes);
    currencies().AddCurrency(5, CurrencyType::Coins);
    currencies().AddCurrency(5, CurrencyType::Coins);
    currencies().ForceCurrencyUpdate();
    EXPECT_EQ(raised, (std::vector<std::string>{"coins", "runes"}));
    currencies().ForceCurrencyUpdate();
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(CurrencyManagerTest, AHandlerSeesItsFlagAlreadyCleared)
{
    // Starts as true, so the test also fails if the handler is never called. With the flag cleared
    // before the event, a credit made inside a handler leaves its own mark for the next update.
    bool dirtyInHandler = true;
    const engine::EventToken token =
        currencies().OnChipsChanged.Subscribe([&] { dirtyInHandler = currencies().OnChipsChangedDirty; });
    currencies().AddCurrency(1, CurrencyType::PokerChips);
    currencies().ForceCurrencyUpdate();
    // The handler refers to a local variable, so it must be removed before the test returns.
    currencies().OnChipsChanged.Unsubscribe(token);
    EXPECT_FALSE(dirtyInHandler);
}

// An empty component, needed only because a routine has to run on one.
class UpdaterHost : public engine::Component {};

TEST_F(CurrencyManagerTest, UpdaterAnnouncesOnceASecondOfScaledTime)
{
    // Frames of 1/16 s keep the sums exact.
    const float frame = 0.0625f;
    engine::Application app;
    UpdaterHost* host = engine::GameObject::Create("host")->AddComponent<UpdaterHost>();
    host->StartRoutine(currencies().CurrencyUpdater());
    // 15 frames come to 0.9375 s, just short of the updater's second. The credits made now wait
    // for the 16th frame, which completes it.
    for (int i = 0; i < 15; ++i) app.RunFrame(frame);
    currencies().AddCurrency(5, CurrencyType::Coins);
    currencies().AddCurrency(5, CurrencyType::Coins);
    EXPECT_TRUE(raised.empty());
    app.RunFrame(frame);
    EXPECT_EQ(raised, std::vector<std::string>{"coins"}) << "two credits, one announcement, one second in";

    // A paused game (time scale 0) announces nothing, though balances change.
    app.GetClock().SetTimeScale(0.0f);
    currencies().AddCurrency(1, CurrencyType::Coins);
    for (int i = 0; i < 100; ++i) app.RunFrame(frame);
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(currencies().GetValue(CurrencyType::Coins), BigDecimal(11));
    app.GetClock().SetTimeScale(1.0f);
    for (int i = 0; i < 16; ++i) app.RunFrame(frame);
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(CurrencyManagerTest, ChangeEventOfEachCurrency)
{
    // Compares addresses, so the manager must return its own event and not a copy, on which a
    // subscriber would hear nothing.
    EXPECT_EQ(currencies().GetCurrencyChangeEvent(CurrencyType::Coins), &currencies().OnCoinsChanged);
    EXPECT_EQ(currencies().GetCurrencyChangeEvent(CurrencyType::PokerChips), &currencies().OnChipsChanged);
    EXPECT_EQ(currencies().GetCurrencyChangeEvent(CurrencyType::Runes), &currencies().OnRunesChanged);
    // An unknown currency has no event, so callers have to allow for null.
    EXPECT_EQ(currencies().GetCurrencyChangeEvent(static_cast<CurrencyType>(7)), nullptr);
    // A number that is no currency marks nothing.
    currencies().AddCurrency(3, static_cast<CurrencyType>(7));
    currencies().ForceCurrencyUpdate();
    EXPECT_TRUE(raised.empty());
}

TEST_F(CurrencyManagerTest, FormatsAmountsWithTheirIcon)
{
    // A non-breaking space, which keeps the amount and its icon on the same line of text.
    const std::string nbsp = "\u00A0";
    EXPECT_EQ(CurrencyManager::FormatCurrencyWithSprite(1500, CurrencyType::Coins),
              NumberFormatter::FormatBigInteger(1500) + nbsp + "<sprite name=\"gold\">");
    // The check above only ties the amount to NumberFormatter; this one fixes the actual text.
    EXPECT_EQ(CurrencyManager::FormatCurrencyWithSprite(1500, CurrencyType::Coins), "1.5k" + nbsp + "<sprite name=\"gold\">");
    EXPECT_EQ(CurrencyManager::FormatCurrencyWithSprite(CurrencyAndValue{CurrencyType::PokerChips, 3}),
              "3" + nbsp + "<sprite name=\"chip\">");
    EXPECT_EQ(CurrencyManager::GetSprite(CurrencyType::Runes), "<sprite name=\"rune\">");
    // An unknown currency falls back to the gold icon instead of an empty text.
    EXPECT_EQ(CurrencyManager::GetSprite(static_cast<CurrencyType>(9)), "<sprite name=\"gold\">");
}

}  // namespace
