/*
 * Drives the joker shop through its cycle: locked, waiting for a refresh, ready with offers, and
 * waiting again after a paid refresh. The shop manager is a single shared object whose state lives
 * in the global data store, so the tests write offers, coins, counters and the game clock straight
 * into the store, call Tick or a purchase method, and read the store back. A counter subscribed to
 * the shop's event shows when a change was announced. Refused actions must leave coins, offers and
 * that counter untouched.
 */
#include "Source/jokers/JokerShopManager.h"

#include <limits>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Random.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/jokers/Jokers.h"

namespace {

using JT = JokerType;

// A fresh store with the shop unlocked, three hands without jokers and a counter of shop events.
class JokerShopTest : public ::testing::Test {
protected:
    JokerShopManager& shop = JokerShopManager::Get();
    // A reference to the store the shop works on, so assigning to ds replaces the shop's data in
    // place.
    DataStore& ds = GlobalDataStore::ds;
    int changes = 0;
    engine::EventToken token = 0;

    void SetUp() override
    {
        ResetStore();
        engine::Random::Seed(5);
        token = shop.OnShopStatusChanged.Subscribe([this] { ++changes; });
    }
    // Also called between table rows, so that one row's coins, hands or events do not leak into
    // the next.
    void ResetStore()
    {
        ds = DataStore();
        ds.hands = {std::make_shared<DataStoreHand>(), std::make_shared<DataStoreHand>(),
                    std::make_shared<DataStoreHand>()};
        ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockJokers, 1);
        changes = 0;
    }
    void TearDown() override
    {
        // The listener holds a pointer to this fixture and the shop outlives it, so it has to be
        // removed here.
        shop.OnShopStatusChanged.Unsubscribe(token);
        ds = DataStore();
    }

    BigDecimal Coins() const { return CurrencyManager::Get().GetValue(CurrencyType::Coins); }
    void SetCoins(const BigDecimal& amount) { ds.currencies[CurrencyType::Coins] = amount; }

    // A ready shop holding exactly these offers.
    void Offer(std::vector<JokerType> offers)
    {
        ds.jokerShop.status = JokerShopStatus::ShopReady;
        // The counter is set as well, which fixes the next refresh price at 750000000.
        ds.jokerShop.refreshCount = 1;
        ds.jokerShop.currentShop = std::move(offers);
    }
};

TEST_F(JokerShopTest, LockedShopShowsNothingAndDoesNothing)
{
    // Takes back the unlock made by ResetStore. The store still says ready, holds an offer and has
    // plenty of coins, so the lock alone must account for the empty answers and the refusal.
    ds.ascensionUpgrades.upgrades.clear();
    SetCoins(BigDecimal(1e12));
    ds.jokerShop.status = JokerShopStatus::ShopReady;
    ds.jokerShop.currentShop = {JT::StreakMultiplier};

    EXPECT_FALSE(shop.IsJokerShopUnlocked());
    EXPECT_EQ(shop.GetStatus(), JokerShopStatus::Uninitialized);
    EXPECT_TRUE(shop.GetCurrentShop().empty());
    EXPECT_EQ(shop.GetRefreshCost().value, BigDecimal(0));
    EXPECT_EQ(shop.GetRefreshProgressPct(), 0.0f);
    EXPECT_EQ(shop.GetRefreshRemainingSec(), 0.0f);
    EXPECT_FALSE(shop.TryRefreshShop());

    // With the raw status uninitialized, an unlocked shop would start its first wait on this tick.
    ds.jokerShop.status = JokerShopStatus::Uninitialized;
    shop.Tick();
    EXPECT_EQ(ds.jokerShop.status, JokerShopStatus::Uninitialized);
    EXPECT_EQ(ds.jokerShop.refreshCount, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Coins(), BigDecimal(1e12));
}

TEST_F(JokerShopTest, FirstOffersAppearOneRefreshAfterUnlocking)
{
    ds.elapsedGameTime = 1000;
    shop.Tick();
    EXPECT_EQ(shop.GetStatus(), JokerShopStatus::ShopRefreshing);
    EXPECT_EQ(ds.jokerShop.refreshCount, 1);
    EXPECT_EQ(ds.jokerShop.refreshStartTime, 1000.0);
    EXPECT_EQ(changes, 1);

    // The basic wait is 120 seconds: at 1060, 60 of them have passed and 60 remain, and at 1120
    // the offers appear.
    ds.elapsedGameTime = 1060;
    EXPECT_EQ(shop.GetRefreshProgressPct(), 0.5f);
    EXPECT_EQ(shop.GetRefreshRemainingSec(), 60.0f);
    ds.elapsedGameTime = 1119.5;
    shop.Tick();
    EXPECT_EQ(shop.GetStatus(), JokerShopStatus::ShopRefreshing);
    EXPECT_TRUE(shop.GetCurrentShop().empty());

    ds.elapsedGameTime = 1120;
    shop.Tick();
    EXPECT_EQ(shop.GetStatus(), JokerShopStatus::ShopReady);
    ASSERT_EQ(shop.GetCurrentShop().size(), 1u);
    EXPECT_NE(&Jokers::GetJoker(shop.GetCurrentShop()[0]), &Jokers::NoopJoker());
    EXPECT_EQ(shop.GetRefreshProgressPct(), 1.0f);
    EXPECT_EQ(shop.GetRefreshRemainingSec(), 0.0f);
    EXPECT_EQ(changes, 2);

    shop.Tick();
    EXPECT_EQ(changes, 2) << "a ready shop waits for a paid refresh";
}

TEST_F(JokerShopTest, UpgradeLevelsSetOfferCountAndRefreshTime)
{
    struct Case {
        int level;
        int offers;
        float duration;
    };
    // Offers are 1 + 2 x level. The wait is 120 x (1 - 0.45 x level), so level 3 gives -42 and is
    // not raised to 0. The comparison is exact, hence 12.000003, the float result for level 2.
    const Case cases[] = {{0, 1, 120.0f}, {1, 3, 66.0f}, {2, 5, 12.000003f}, {3, 7, (3 * -0.45f + 1) * 120}};
    for (const Case& c : cases) {
        EXPECT_EQ(JokerShopManager::GetJokerCountForLevel(c.level), c.offers) << c.level;
        EXPECT_EQ(JokerShopManager::GetRefreshDurationForLevel(c.level), c.duration) << c.level;
    }

    ds.ascensionUpgrades.AddUpgrade(UpgradeKey::JokerShopMoreChoices, 2);
    ds.ascensionUpgrades.AddUpgrade(UpgradeKey::JokerShopRefreshSpeed, 3);
    EXPECT_EQ(shop.GetCurrentJokerCount(), 5);
    // The first tick starts the wait, the second finds it over although the clock has not moved.
    shop.Tick();
    shop.Tick();
    EXPECT_EQ(shop.GetStatus(), JokerShopStatus::ShopReady) << "a duration of 0 or less rolls on the next frame";
    EXPECT_EQ(shop.GetCurrentShop().size(), 5u);
}

TEST_F(JokerShopTest, OffersDrawEveryGeneralTypeOfARarityAlike)
{
    // A damaged save's huge level rolls no more than MAX_OFFERS offers.
    ds.ascensionUpgrades.AddUpgrade(UpgradeKey::JokerShopMoreChoices, 1000000000);
    std::map<CardRarity, int> byRarity;
    std::map<JokerGeneralType, int> rareTypes;
    int offers = 0;
    for (int roll = 0; roll < 200; ++roll) {
        ds.jokerShop.status = JokerShopStatus::ShopRefreshing;
        // A start time this far back means the wait is over by the next tick, so each pass rolls a
        // full shop.
        ds.jokerShop.refreshStartTime = std::numeric_limits<double>::lowest();
        shop.Tick();
        ASSERT_EQ(shop.GetCurrentShop().size(), static_cast<std::size_t>(JokerShopManager::MAX_OFFERS));
        for (JokerType offered : shop.GetCurrentShop()) {
            const IJoker& joker = Jokers::GetJoker(offered);
            ++offers;
            ++byRarity[joker.Rarity()];
            if (joker.Rarity() == CardRarity::Rare)
                ++rareTypes[joker.GeneralType()];
        }
    }
    // Three rarities come up, with shares of 10, 20 and 70 percent. The fixture seeds the
    // generator with a fixed number, so the tolerances do not make the test fail by chance.
    EXPECT_EQ(byRarity.size(), 3u);
    EXPECT_NEAR(byRarity[CardRarity::Legendary] / double(offers), 0.1, 0.02);
    EXPECT_NEAR(byRarity[CardRarity::Epic] / double(offers), 0.2, 0.02);
    EXPECT_NEAR(byRarity[CardRarity::Rare] / double(offers), 0.7, 0.02);
    // Thirteen of the nineteen rare jokers are community cards, yet they are one type in six.
    ASSERT_EQ(rareTypes.size(), 6u);
    // Drawing jokers directly would give community cards 13 / 19 = 68 percent of the rare offers;
    // drawing by type gives each type 1 / 6.
    for (const auto& [generalType, count] : rareTypes)
        EXPECT_NEAR(count / double(byRarity[CardRarity::Rare]), 1.0 / 6, 0.03) << static_cast<int>(generalType);
}

TEST_F(JokerShopTest, PricesGrowWithRefreshesAndPurchases)
{
    struct Case {
        std::int32_t count;
        BigDecimal refresh, buy;
    };
    // A refresh costs 500000000 x 1.5^refreshCount and a joker 1000000000 x 2^numJokersBought, so
    // a count of 3 gives 1687500000 and 8000000000. Selling pays a quarter of the current purchase
    // price.
    const Case cases[] = {
        {0, BigDecimal(500000000), BigDecimal(1000000000)},
        {1, BigDecimal(750000000), BigDecimal(2000000000)},
        {2, BigDecimal(1125000000), BigDecimal(4000000000LL)},
        {3, BigDecimal(1687500000), BigDecimal(8000000000LL)},
        // A negative count from a damaged save is no discount.
        {-300, BigDecimal(500000000), BigDecimal(1000000000)},
    };
    for (const Case& c : cases) {
        ds.jokerShop.refreshCount = c.count;
        ds.jokerShop.numJokersBought = c.count;
        EXPECT_EQ(shop.GetRefreshCost(), (CurrencyAndValue{CurrencyType::Coins, c.refresh})) << c.count;
        EXPECT_EQ(shop.GetBuyJokerCost(), (CurrencyAndValue{CurrencyType::Coins, c.buy})) << c.count;
        EXPECT_EQ(shop.GetJokerSellPrice().value, c.buy / BigDecimal(4)) << c.count;
    }
    ds.jokerShop.numJokersBought = 3;
    EXPECT_EQ(shop.GetJokerSellPrice(), (CurrencyAndValue{CurrencyType::Coins, BigDecimal(2000000000)}));
}

TEST_F(JokerShopTest, PaidRefreshEmptiesTheOffersAndRestartsTheWait)
{
    Offer({JT::StreakMultiplier});
    ds.elapsedGameTime = 50;
    SetCoins(BigDecimal(750000000));
    EXPECT_TRUE(shop.TryRefreshShop());
    EXPECT_EQ(Coins(), BigDecimal(0));
    EXPECT_EQ(ds.jokerShop.refreshCount, 2);
    EXPECT_EQ(ds.jokerShop.refreshStartTime, 50.0);
    EXPECT_EQ(shop.GetStatus(), JokerShopStatus::ShopRefreshing);
    EXPECT_TRUE(shop.GetCurrentShop().empty());
    EXPECT_EQ(changes, 1);

    // Refused while refreshing, and without the coins: nothing is paid or changed.
    SetCoins(BigDecimal(1e12));
    EXPECT_FALSE(shop.TryRefreshShop());
    Offer({JT::StreakMultiplier});
    SetCoins(BigDecimal(1124999999));
    // Offer put the counter back to 1. At 2 the price is 1125000000, one more than the coins; at 1
    // the refresh would succeed.
    ds.jokerShop.refreshCount = 2;
    EXPECT_FALSE(shop.TryRefreshShop());
    EXPECT_EQ(Coins(), BigDecimal(1124999999));
    EXPECT_EQ(shop.GetStatus(), JokerShopStatus::ShopReady);
    EXPECT_EQ(changes, 1);
}

TEST_F(JokerShopTest, PurchaseGoesToTheFirstHandWithoutAJoker)
{
    // The second of two offers is bought: its slot turns to None and keeps its place, so the index
    // of the other offer stays valid.
    Offer({JT::StreakMultiplier, JT::CopyHighestCard});
    ds.hands[0]->joker.jokerType = JT::HandMultiplierRare;
    ds.hands[0]->joker.jokerData = JokerNoData{};
    SetCoins(BigDecimal(3000000000LL));

    EXPECT_EQ(shop.MaybeBuyJoker(1), BuyJokerResult::Success);
    EXPECT_EQ(Coins(), BigDecimal(2000000000));
    EXPECT_EQ(ds.hands[1]->joker.jokerType, JT::CopyHighestCard);
    ASSERT_TRUE(ds.hands[1]->joker.jokerData.has_value());
    // Position of the expected data type in the stored variant; reordering its alternatives breaks
    // this check.
    EXPECT_EQ(ds.hands[1]->joker.jokerData->index(), 3u);
    EXPECT_EQ(shop.GetCurrentShop(), (std::vector<JokerType>{JT::StreakMultiplier, JT::None}));
    EXPECT_EQ(ds.jokerShop.numJokersBought, 1);
    EXPECT_EQ(changes, 1);

    // The first hand sells; the next purchase fills it, not the last empty hand.
    shop.SellJoker(*ds.hands[0]);
    EXPECT_EQ(ds.hands[0]->joker, DataStoreJoker());
    EXPECT_EQ(Coins(), BigDecimal(2500000000LL)) << "the sale pays a quarter of the next price";
    // One joker has been bought, so the next costs 2000000000 and the sale added 500000000. A sale
    // does not lower this count, so prices stay up.
    EXPECT_EQ(ds.jokerShop.numJokersBought, 1);
    EXPECT_EQ(shop.MaybeBuyJoker(0), BuyJokerResult::Success);
    EXPECT_EQ(ds.hands[0]->joker.jokerType, JT::StreakMultiplier);
    EXPECT_EQ(ds.hands[0]->joker.jokerData, (std::optional<IDataStoreJokerStoredData>{JokerStreakData{}}));
    EXPECT_EQ(ds.hands[2]->joker, DataStoreJoker());
    EXPECT_EQ(Coins(), BigDecimal(500000000));
    EXPECT_EQ(changes, 3);
}

TEST_F(JokerShopTest, RefusedPurchasesChangeNothing)
{
    struct Case {
        const char* name;
        std::vector<JokerType> offers;
        int index;
        int handsWithJokers;
        BigDecimal coins;
        BuyJokerResult want;
    };
    // Apart from the row about money the coins are ample, so the refusal must come from the named
    // cause. The poor row is one coin short of 1000000000.
    const Case cases[] = {
        {"index equal to the slot count", {JT::StreakMultiplier}, 1, 0, BigDecimal(1e12), BuyJokerResult::FailInternal},
        {"negative index", {JT::StreakMultiplier}, -1, 0, BigDecimal(1e12), BuyJokerResult::FailInternal},
        {"slot already bought", {JT::None}, 0, 0, BigDecimal(1e12), BuyJokerResult::FailInternal},
        {"joker unknown to the table", {static_cast<JT>(99)}, 0, 0, BigDecimal(1e12), BuyJokerResult::FailInternal},
        {"every hand holds a joker", {JT::StreakMultiplier}, 0, 3, BigDecimal(1e12), BuyJokerResult::FailHandsFull},
        {"too poor", {JT::StreakMultiplier}, 0, 0, BigDecimal(999999999), BuyJokerResult::FailNotEnoughMoney},
        {"no slots at all", {}, 0, 0, BigDecimal(1e12), BuyJokerResult::FailInternal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStore();
        Offer(c.offers);
        for (int i = 0; i < c.handsWithJokers; ++i)
            ds.hands[i]->joker.jokerType = JT::HandMultiplierEpic;
        SetCoins(c.coins);
        EXPECT_EQ(shop.MaybeBuyJoker(c.index), c.want);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(shop.GetCurrentShop(), c.offers);
        EXPECT_EQ(ds.jokerShop.numJokersBought, 0);
        for (int i = c.handsWithJokers; i < 3; ++i)
            EXPECT_EQ(ds.hands[i]->joker, DataStoreJoker());
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(JokerShopTest, PricesPastTheFloatRangeAreRefusedNotPaid)
{
    // 2^128 and 1.5^219 leave the single-precision range.
    const BigDecimal rich(1e80);
    SetCoins(rich);
    Offer({JT::StreakMultiplier});
    ds.jokerShop.numJokersBought = 128;
    ds.jokerShop.refreshCount = 219;

    // The shown price stops at the base cost times the largest float, yet nothing is sold at it:
    // the purchase returns FailInternal, not FailNotEnoughMoney.
    const BigDecimal capped = JokerShopManager::BASE_BUY_COST *
                              BigDecimal(static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_EQ(shop.GetBuyJokerCost().value, capped);
    EXPECT_EQ(shop.GetJokerSellPrice().value, capped / BigDecimal(4));
    EXPECT_EQ(shop.MaybeBuyJoker(0), BuyJokerResult::FailInternal);
    EXPECT_FALSE(shop.TryRefreshShop());
    EXPECT_EQ(Coins(), rich);
    EXPECT_EQ(ds.hands[0]->joker, DataStoreJoker());

    // Just inside the range both are still sold.
    ds.jokerShop.numJokersBought = 127;
    ds.jokerShop.refreshCount = 218;
    // The purchase comes first, since a refresh empties the offers.
    EXPECT_EQ(shop.MaybeBuyJoker(0), BuyJokerResult::Success);
    EXPECT_TRUE(shop.TryRefreshShop());
}

TEST_F(JokerShopTest, CountersAtTheTopOfTheirRangeStayThere)
{
    // Adding one to the largest value would overflow a signed integer; the wait still starts and
    // the counter stays. The offer count, 1 + 2 x level, stops at the largest int as well.
    ds.jokerShop.refreshCount = std::numeric_limits<std::int32_t>::max();
    shop.Tick();
    EXPECT_EQ(shop.GetStatus(), JokerShopStatus::ShopRefreshing);
    EXPECT_EQ(ds.jokerShop.refreshCount, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(JokerShopManager::GetJokerCountForLevel(std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
}

TEST_F(JokerShopTest, SwapMovesWholeRecordsAndSellingAnEmptySlotDoesNothing)
{
    ds.hands[0]->joker.jokerType = JT::StreakMultiplier;
    // Data with a running streak makes the record differ from a fresh one, so the swap shows
    // whether type and data move together.
    ds.hands[0]->joker.jokerData = JokerStreakData{4, HandType::Flush};
    const DataStoreJoker streak = ds.hands[0]->joker;

    shop.SwapJokers(*ds.hands[0], *ds.hands[2]);
    EXPECT_EQ(ds.hands[0]->joker, DataStoreJoker());
    EXPECT_EQ(ds.hands[2]->joker, streak);
    EXPECT_EQ(changes, 1);

    SetCoins(BigDecimal(7));
    shop.SellJoker(*ds.hands[0]);
    EXPECT_EQ(Coins(), BigDecimal(7));
    EXPECT_EQ(changes, 1);

    // No joker was bought in this test, so the price is 1000000000 and a quarter of it joins the 7
    // coins.
    shop.SellJoker(*ds.hands[2]);
    EXPECT_EQ(ds.hands[2]->joker, DataStoreJoker()) << "the joker's state is lost with it";
    EXPECT_EQ(Coins(), BigDecimal(250000007));
    EXPECT_EQ(changes, 2);
}

}  // namespace
