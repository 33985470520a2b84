/*
 * Exercises buying upgrade levels: pricing a run of levels, clamping it to the maximum, checking
 * requirements, paying, and the effects a purchase has on hands, decks, sound and listeners. The
 * tests write balances and levels straight into one global data store, call the shared hands
 * manager, then read the store back. As the store and the manager outlive a test, the fixture
 * replaces the store before and after, and counts change notices through a subscription it removes
 * again. References taken from the store are valid only until it is replaced.
 */
#include <climits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"

#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrades.h"

namespace {

using K = UpgradeKey;

class UpgradePurchaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The store is replaced before subscribing, so a test starts with default data and a
        // change count of zero.
        GlobalDataStore::ds = DataStore();
        changedToken = HandsManager::Get().OnUpgradesChanged.Subscribe([this] { ++changes; });
    }
    void TearDown() override
    {
        // The handler captures this fixture, while the manager lives on. Left subscribed, it would
        // be called on a destroyed object by a later test's purchase.
        HandsManager::Get().OnUpgradesChanged.Unsubscribe(changedToken);
        GlobalDataStore::ds = DataStore();
    }

    // Returns a reference, so assigning to ds() replaces the whole global store.
    static DataStore& ds() { return GlobalDataStore::ds; }
    static HandsManager& hands() { return HandsManager::Get(); }
    // Writes the balance directly, whereas Balance reads it through the currency manager, the way
    // purchases see it.
    static void SetBalance(CurrencyType type, const BigDecimal& amount) { ds().currencies[type] = amount; }
    static BigDecimal Balance(CurrencyType type) { return CurrencyManager::Get().GetValue(type); }
    static BigDecimal Coins() { return Balance(CurrencyType::Coins); }
    static int GlobalLevel(K key) { return ds().globalUpgrades.GetUpgradeLevel(key); }
    // Level 3 of ClickBonus is what NumHands requires. AddUpgrade adds to the present level and
    // takes no payment.
    static void UnlockNumHands() { ds().globalUpgrades.AddUpgrade(K::ClickBonus, 3); }

    int changes = 0;
    engine::EventToken changedToken = 0;
};

TEST_F(UpgradePurchaseTest, BuysAsManyLevelsAsTheBalanceCovers)
{
    // ClickBonus levels 1 to 3 cost 50, 75 and 112.5 coins; its maximum is 3.
    struct Case {
        const char* name;
        int coins;
        int amount;
        // When true, a run that is too dear shrinks to the levels the balance covers. When false,
        // the run is bought whole or not at all.
        bool buyAsMuchAsPossible;
        bool bought;
        int level;
        // Digits and a power of ten, without trailing zeros: "1E1" is 10 and "25E-1" is 2.5.
        std::string coinsLeft;
    };
    // With 60 coins and two levels asked, 50 + 75 is too much: the first row buys one level and
    // keeps 10, the second buys none and keeps 60. 125 pays exactly for 50 + 75. 240 covers all
    // three at 237.5 and leaves 2.5. A request for 100 is clamped to those three before the price
    // is checked, so it succeeds even without partial buying.
    const Case cases[] = {
        {"part of a run", 60, 2, true, true, 1, "1E1"},
        {"part refused", 60, 2, false, false, 0, "6E1"},
        {"all but the last, exactly paid", 125, 3, true, true, 2, "0E0"},
        {"a request beyond the maximum clamps", 125, 10, true, true, 2, "0E0"},
        {"one of three", 100, 3, true, true, 1, "5E1"},
        {"the whole run at once", 240, 3, false, true, 3, "25E-1"},
        {"the rest of the levels", 240, 100, false, true, 3, "25E-1"},
        {"not even one level", 49, 3, true, false, 0, "49E0"},
        {"nothing asked", 1000, 0, true, false, 0, "1E3"},
        {"a negative request", 1000, -4, true, false, 0, "1E3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store per row keeps levels from carrying over. The subscription belongs to the
        // manager, not to the store, so it survives this.
        ds() = DataStore();
        changes = 0;
        SetBalance(CurrencyType::Coins, c.coins);
        EXPECT_EQ(hands().MaybeBuyUpgrade(K::ClickBonus, ds().globalUpgrades, c.amount, c.buyAsMuchAsPossible),
                  c.bought);
        EXPECT_EQ(GlobalLevel(K::ClickBonus), c.level);
        EXPECT_EQ(Coins().ToString(), c.coinsLeft);
        // One notice per purchase, however many levels it brought.
        EXPECT_EQ(changes, c.bought ? 1 : 0);
        // A refused purchase leaves the store as it was, without even an entry at level 0.
        EXPECT_EQ(ds().globalUpgrades.upgrades.count(K::ClickBonus), c.bought ? 1u : 0u);
    }
}

TEST_F(UpgradePurchaseTest, ASuccessfulPurchasePlaysTheUpgradeSoundOnce)
{
    // Must exist before the audio object below is created.
    engine::Application app;
    // The play times are static and outlast a test. Clearing them here and at the end keeps times
    // from one test out of another.
    AudioManager::lastPlayedTime.clear();
    auto* audio = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
    audio->audioClips.earnUpgradeSound = std::make_shared<engine::AudioClip>("upgrade", 1.0f);
    // 40 is below the 50 of the first level, so even a partial purchase buys nothing.
    SetBalance(CurrencyType::Coins, 40);
    EXPECT_FALSE(hands().MaybeBuyUpgrade(K::ClickBonus, ds().globalUpgrades, 1, true));
    EXPECT_EQ(audio->GetPlayCount(), 0u) << "a refused purchase is silent";
    SetBalance(CurrencyType::Coins, 1000);
    // Three levels in one purchase, yet the play count below is 1: the sound belongs to the
    // purchase, not to the level.
    EXPECT_TRUE(hands().MaybeBuyUpgrade(K::ClickBonus, ds().globalUpgrades, 3, true));
    ASSERT_EQ(audio->GetPlayCount(), 1u);
    const PlayedSound& sound = audio->GetRecentSounds().back();
    EXPECT_EQ(sound.clip, audio->audioClips.earnUpgradeSound);
    EXPECT_EQ(sound.spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(sound.volume, 0.2f);
    AudioManager::lastPlayedTime.clear();
}

TEST_F(UpgradePurchaseTest, PricesRunsOfLevels)
{
    const IUpgradeContainer& global = ds().globalUpgrades;
    // 50 + 75 + 112.5 = 237.5. A count of 0, two lines down, is priced like a count of 1.
    EXPECT_EQ(hands().GetNewUpgradeCost(K::ClickBonus, global, 3), (CurrencyAndValue{CurrencyType::Coins, 237.5}));
    EXPECT_EQ(hands().GetNewUpgradeCost(K::ClickBonus, global, 1).value, BigDecimal(50));
    EXPECT_EQ(hands().GetNewUpgradeCost(K::ClickBonus, global, 0).value, BigDecimal(50));

    // Ten levels asked three below the maximum price exactly those three: 2500 × (4^7 + 4^8 + 4^9).
    ds().globalUpgrades.AddUpgrade(K::AutoFlip, 1);
    ds().globalUpgrades.AddUpgrade(K::HighCardBonus, 7);
    EXPECT_EQ(hands().GetNewUpgradeCost(K::HighCardBonus, global, 10).value, BigDecimal(860160000));
    SetBalance(CurrencyType::Coins, 860160000);
    EXPECT_TRUE(hands().MaybeBuyUpgrade(K::HighCardBonus, ds().globalUpgrades, 10, false));
    EXPECT_EQ(GlobalLevel(K::HighCardBonus), 10);
    EXPECT_EQ(Coins(), BigDecimal(0));

    // At the maximum a key is refused, and its one-level price is that of the maximum level.
    SetBalance(CurrencyType::Coins, 1000000000);
    // The balance of 1000000000 exceeds the 655360000 quoted below (2500 × 4^9), so the refusal
    // comes from the maximum and not from a lack of coins.
    EXPECT_FALSE(hands().CanBuyUpgrade(K::HighCardBonus, global));
    EXPECT_FALSE(hands().MaybeBuyUpgrade(K::HighCardBonus, ds().globalUpgrades, 1, true));
    EXPECT_EQ(hands().GetNewUpgradeCost(K::HighCardBonus, global, 1).value, BigDecimal(2500 * 262144));
}

TEST_F(UpgradePurchaseTest, CountsAffordableLevels)
{
    const IUpgradeContainer& global = ds().globalUpgrades;
    // The budget is an argument, so the store's balance plays no part. 125 is exactly two levels,
    // one coin less gives one, and 49 misses the first.
    EXPECT_EQ(hands().GetMaxUpgradeCount(K::ClickBonus, global, 125, 3), 2);
    EXPECT_EQ(hands().GetMaxUpgradeCount(K::ClickBonus, global, 124, 3), 1);
    EXPECT_EQ(hands().GetMaxUpgradeCount(K::ClickBonus, global, 49, 3), 0);
    // The budget would cover all three levels, but no more than the two asked for are reported.
    EXPECT_EQ(hands().GetMaxUpgradeCount(K::ClickBonus, global, 1000, 2), 2);
    // Everything affordable answers the count asked for, even beyond the levels left.
    EXPECT_EQ(hands().GetMaxUpgradeCount(K::ClickBonus, global, 1000, 50), 50);
}

TEST_F(UpgradePurchaseTest, TargetLevelIsClampedAtTheMaximumWithoutWrapping)
{
    DataStoreHand& hand = *ds().hands[0];
    // The first hand starts at level 1, so adding 2 gives 3. With INT_MAX the plain sum would
    // overflow an int; the result must be the maximum of 5.
    EXPECT_EQ(hands().GetUpgradeLevel(K::NumCardsInHand, hand, 2), 3);
    EXPECT_EQ(hands().GetUpgradeLevel(K::NumCardsInHand, hand, 100), 5);
    EXPECT_EQ(hands().GetUpgradeLevel(K::NumCardsInHand, hand, INT_MAX), 5);
    // Only the upper end is clamped: 1 - 3 stays -2.
    EXPECT_EQ(hands().GetUpgradeLevel(K::NumCardsInHand, hand, -3), -2);
    // Two levels of this global upgrade raise the hand's maximum from 5 to 7.
    ds().globalUpgrades.AddUpgrade(K::IncreaseMaxCardsPerHand, 2);
    EXPECT_EQ(hands().GetUpgradeLevel(K::NumCardsInHand, hand, INT_MAX), 7);
}

TEST_F(UpgradePurchaseTest, DependenciesAreReadInTheirOwnStores)
{
    // AutoBonus reads AutoFlipUpgradeUnlock in the global store, whatever the hand holds.
    DataStoreHand& hand = *ds().hands[0];
    SetBalance(CurrencyType::Coins, 1000000);
    // Placed in the hand on purpose: the same key in the wrong store must not satisfy the
    // requirement.
    hand.AddUpgrade(K::AutoFlipUpgradeUnlock, 1);
    EXPECT_FALSE(hands().CanBuyUpgrade(K::AutoBonus, hand));
    EXPECT_FALSE(hands().MaybeBuyUpgrade(K::AutoBonus, hand, 1, true));
    ds().globalUpgrades.AddUpgrade(K::AutoFlipUpgradeUnlock, 1);
    EXPECT_TRUE(hands().MaybeBuyUpgrade(K::AutoBonus, hand, 1, true));
    EXPECT_EQ(hand.GetUpgradeLevel(K::AutoBonus), 1);

    // NumHands needs ClickBonus at level 3, not just owned.
    ds().globalUpgrades.AddUpgrade(K::ClickBonus, 2);
    EXPECT_FALSE(hands().CanBuyUpgrade(K::NumHands, ds().globalUpgrades));
    ds().globalUpgrades.AddUpgrade(K::ClickBonus, 1);
    EXPECT_TRUE(hands().CanBuyUpgrade(K::NumHands, ds().globalUpgrades));

    // The merge expedition needs its ascension unlock, however far the global tree has gone.
    for (K key : {K::AutoFlip, K::HandEarningsPerMinStats, K::DiscoverExpeditionUnlock, K::ViewDeckUnlock,
                  K::DestroyExpeditionUnlock}) {
        ds().globalUpgrades.AddUpgrade(key, 1);
    }
    EXPECT_FALSE(hands().CanBuyUpgrade(K::MergeExpeditionUnlock, ds().globalUpgrades));
    ds().ascensionUpgrades.AddUpgrade(K::UnlockMergeExpeditions, 1);
    EXPECT_TRUE(hands().CanBuyUpgrade(K::MergeExpeditionUnlock, ds().globalUpgrades));

    // Required levels above 1.
    ds().ascensionUpgrades.AddUpgrade(K::ObjectPayoutUnlock, 1);
    ds().globalUpgrades.AddUpgrade(K::ObjectPayout, 1);
    // The other levels are already in place, so the two checks differ only in this one: 19 is
    // refused, and the level added below makes 20, which is enough.
    ds().globalUpgrades.AddUpgrade(K::ObjectAutoSpeed, 19);
    EXPECT_FALSE(hands().CanBuyUpgrade(K::CrystalBallCardPayout, ds().globalUpgrades));
    ds().globalUpgrades.AddUpgrade(K::ObjectAutoSpeed, 1);
    EXPECT_TRUE(hands().CanBuyUpgrade(K::CrystalBallCardPayout, ds().globalUpgrades));
}

TEST_F(UpgradePurchaseTest, AscensionRowsSellOnlyDuringAnAscension)
{
    SetBalance(CurrencyType::PokerChips, 100);
    IUpgradeContainer& ascension = ds().ascensionUpgrades;
    // The chips would cover the price of 6, so the refusal is due to the ascension flag still
    // being off. The same call succeeds once it is set and leaves 94.
    EXPECT_FALSE(hands().MaybeBuyUpgrade(K::UnlockGlobalExpeditions, ascension, 1, true));
    EXPECT_EQ(Balance(CurrencyType::PokerChips), BigDecimal(100));
    ds().isAscending = true;
    EXPECT_TRUE(hands().MaybeBuyUpgrade(K::UnlockGlobalExpeditions, ascension, 1, true));
    EXPECT_EQ(ascension.GetUpgradeLevel(K::UnlockGlobalExpeditions), 1);
    EXPECT_EQ(Balance(CurrencyType::PokerChips), BigDecimal(94));
    // All twenty levels of the start money cost 1 + 2 + ... + 20 chips.
    SetBalance(CurrencyType::PokerChips, 210);
    // The request for 100 is clamped to 20 levels, whose sum is 20 × 21 / 2 = 210, exactly the
    // balance.
    EXPECT_TRUE(hands().MaybeBuyUpgrade(K::StartWithMoney, ascension, 100, false));
    EXPECT_EQ(ascension.GetUpgradeLevel(K::StartWithMoney), 20);
    EXPECT_EQ(Balance(CurrencyType::PokerChips), BigDecimal(0));
}

TEST_F(UpgradePurchaseTest, CardCountMaximumIsTheSameForEveryHand)
{
    ds().hands.push_back(std::make_shared<DataStoreHand>());
    SetBalance(CurrencyType::Coins, 1000000);
    for (const auto& hand : ds().hands) {
        // Sets the level outright, because AddUpgrade would add to whatever the hand already has.
        // At 5 both hands are at the maximum.
        hand->upgrades[K::NumCardsInHand] = 5;
        EXPECT_FALSE(hands().CanBuyUpgrade(K::NumCardsInHand, *hand));
    }
    ds().globalUpgrades.AddUpgrade(K::IncreaseMaxCardsPerHand, 1);
    for (const auto& hand : ds().hands) {
        // Five levels are asked, but the raised maximum leaves room for one, so the hand ends at
        // 6. The second hand gains the same room from the single global level.
        EXPECT_TRUE(hands().MaybeBuyUpgrade(K::NumCardsInHand, *hand, 5, true));
        EXPECT_EQ(hand->GetUpgradeLevel(K::NumCardsInHand), 6);
    }
    EXPECT_EQ(changes, 2);
}

TEST_F(UpgradePurchaseTest, NumHandsAddsOneHandPerLevelEachWithItsOwnDeck)
{
    UnlockNumHands();
    SetBalance(CurrencyType::Coins, 7000);  // 1000 + 2000 + 4000
    // Partial buying is off, so the three levels need the full 7000. The hands are added within
    // this call, and listeners are told once for all three.
    ASSERT_TRUE(hands().MaybeBuyUpgrade(K::NumHands, ds().globalUpgrades, 3, false));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Coins(), BigDecimal(0));
    EXPECT_EQ(GlobalLevel(K::NumHands), 3);
    ASSERT_EQ(ds().hands.size(), 4u);
    // Starts at 1 because hand 0 was there before the purchase. The new hands must hold one card
    // level and no other entry.
    for (size_t i = 1; i < 4; ++i) {
        const DataStoreHand& hand = *ds().hands[i];
        EXPECT_EQ(hand.upgrades, (std::map<K, int>{{K::NumCardsInHand, 1}}));
        EXPECT_EQ(hand.deck.size(), 52u);
    }
    // Taking a card from one new deck shows whether the decks share storage: the others must still
    // count 52.
    ds().hands[1]->deck.pop_back();
    EXPECT_EQ(ds().hands[2]->deck.size(), 52u);
    EXPECT_EQ(ds().hands[3]->deck.size(), 52u);
    EXPECT_EQ(ds().hands[0]->deck.size(), 52u);
}

TEST_F(UpgradePurchaseTest, NumHandsCopiesTheFirstDeckOnceDecksAreShared)
{
    UnlockNumHands();
    // Owning this unlock is what makes new hands copy the first deck instead of getting a full
    // one.
    ds().ascensionUpgrades.AddUpgrade(K::UnlockGlobalExpeditions, 1);
    // Cut to 40 cards so that a copy can be told from a fresh deck of 52.
    ds().hands[0]->deck.resize(40);
    SetBalance(CurrencyType::Coins, 3000);
    ASSERT_TRUE(hands().MaybeBuyUpgrade(K::NumHands, ds().globalUpgrades, 2, false));
    ASSERT_EQ(ds().hands.size(), 3u);
    EXPECT_EQ(ds().hands[1]->deck, ds().hands[0]->deck);
    EXPECT_EQ(ds().hands[2]->deck, ds().hands[0]->deck);
    // The copy was taken at the purchase: later changes to the first deck stay its own.
    ds().hands[0]->deck.pop_back();
    EXPECT_EQ(ds().hands[1]->deck.size(), 40u);
}

TEST_F(UpgradePurchaseTest, NumHandsBoughtWhileAnAscensionHasEmptiedTheHands)
{
    UnlockNumHands();
    ds().ascensionUpgrades.AddUpgrade(K::UnlockGlobalExpeditions, 1);
    ds().isAscending = true;
    // Leaves no first deck to copy, although the unlock above asks for a copy. The new hand must
    // then get a full deck of 52 instead of the purchase reading an empty list.
    ds().hands.clear();
    SetBalance(CurrencyType::Coins, 1000);
    ASSERT_TRUE(hands().MaybeBuyUpgrade(K::NumHands, ds().globalUpgrades, 1, false));
    EXPECT_EQ(Coins(), BigDecimal(0));
    EXPECT_EQ(GlobalLevel(K::NumHands), 1);
    // One hand for the one level bought: the purchase adds to the hands present and does not
    // refill the list to a total.
    ASSERT_EQ(ds().hands.size(), 1u);
    EXPECT_EQ(ds().hands[0]->GetUpgradeLevel(K::NumCardsInHand), 1);
    EXPECT_EQ(ds().hands[0]->deck.size(), 52u);
}

TEST_F(UpgradePurchaseTest, ForceGetUpgradeAddsWithoutPaying)
{
    SetBalance(CurrencyType::Coins, 5);
    // Neither the 5 coins nor the missing ClickBonus levels stand in the way. The side effects
    // still happen: two hands join the first, and one notice is raised.
    hands().ForceGetUpgrade(K::NumHands, ds().globalUpgrades, 2);
    EXPECT_EQ(GlobalLevel(K::NumHands), 2);
    EXPECT_EQ(ds().hands.size(), 3u);
    EXPECT_EQ(Coins(), BigDecimal(5));
    EXPECT_EQ(changes, 1);
}

TEST_F(UpgradePurchaseTest, RememberedPricesFollowTheHandsPlaceNotItsAddress)
{
    ds().hands.push_back(std::make_shared<DataStoreHand>());
    // Keeps the hand alive independently of the store, so the same object can be priced again
    // after it has moved to the front.
    const std::shared_ptr<DataStoreHand> second = ds().hands[1];
    // The second place costs just under 64 for the first card level, against 25 in the first
    // place. Comparing text pins down every digit.
    EXPECT_EQ(hands().GetNewUpgradeCost(K::NumCardsInHand, *second, 1).value.ToString(), "63999998569488525E-15");
    // The same object, now the first hand, is priced as the first hand.
    ds().hands.erase(ds().hands.begin());
    // A price remembered for this object under its old place would still give the higher figure
    // here.
    EXPECT_EQ(hands().GetNewUpgradeCost(K::NumCardsInHand, *second, 1).value, BigDecimal(25));
    // A replaced store reuses the containers' addresses; its hands are priced by their places.
    ds() = DataStore();
    ds().hands.push_back(std::make_shared<DataStoreHand>());
    // The default first hand already owns one card level, whose successor costs 45. Emptying it
    // brings both hands to level 0, so that only their places differ.
    ds().hands[0]->upgrades.clear();
    EXPECT_EQ(hands().GetNewUpgradeCost(K::NumCardsInHand, *ds().hands[0], 1).value, BigDecimal(25));
    EXPECT_EQ(hands().GetNewUpgradeCost(K::NumCardsInHand, *ds().hands[1], 1).value.ToString(),
              "63999998569488525E-15");
}

TEST_F(UpgradePurchaseTest, RememberedPricesStayBounded)
{
    DataStoreHand& hand = *ds().hands[0];
    ds().globalUpgrades.AddUpgrade(K::AutoFlipUpgradeUnlock, 1);
    // Goes 500 past the capacity, so a cache that kept a price for every level would break the
    // limit inside the loop.
    const int runs = static_cast<int>(HandsManager::COST_CACHE_CAPACITY) + 500;
    for (int level = 0; level < runs; ++level) {
        // A different level on each pass gives a different price to remember. It is written
        // directly, so nothing is bought or checked.
        hand.upgrades[K::AutoBonus] = level;
        hands().GetNewUpgradeCost(K::AutoBonus, hand, 1);
        ASSERT_LE(hands().GetCostCacheSize(), HandsManager::COST_CACHE_CAPACITY);
    }
    // Returns to a level priced early in the loop: whether its entry was kept or dropped, the
    // answer must be the right 1562.5.
    hand.upgrades[K::AutoBonus] = 2;
    EXPECT_EQ(hands().GetNewUpgradeCost(K::AutoBonus, hand, 1).value.ToString(), "15625E-1");
}

TEST_F(UpgradePurchaseTest, CountsTheRowsThatCanBeBoughtNow)
{
    DataStoreHand& hand = *ds().hands[0];
    EXPECT_EQ(Upgrades::GetNumUpgradesAvailable(ds().globalUpgrades), 0);
    SetBalance(CurrencyType::Coins, 50);
    EXPECT_EQ(Upgrades::GetNumUpgradesAvailable(ds().globalUpgrades), 1);  // ClickBonus
    // The first hand is at one card; the second card costs 25 × 1.8.
    EXPECT_EQ(Upgrades::GetNumUpgradesAvailable(hand), 1);
    // One coin below the 45 that the second card costs, so the hand's only row drops out.
    SetBalance(CurrencyType::Coins, 44);
    EXPECT_EQ(Upgrades::GetNumUpgradesAvailable(hand), 0);

    SetBalance(CurrencyType::Runes, 1);
    EXPECT_EQ(Upgrades::GetNumUpgradesAvailable(ds().runeUpgrades), 1);
    // Adds the level without spending the rune. The count falls to 0 with the balance unchanged,
    // so the row goes because it is owned and not because it is too dear.
    ds().runeUpgrades.AddUpgrade(K::UpgradeExpeditionUnlock, 1);
    EXPECT_EQ(Upgrades::GetNumUpgradesAvailable(ds().runeUpgrades), 0);

    // Outside an ascension no ascension row is offered, whatever the chips.
    SetBalance(CurrencyType::PokerChips, 1000000);
    EXPECT_EQ(Upgrades::GetNumUpgradesAvailable(ds().ascensionUpgrades), 0);
    // Only the flag changes between the two counts; the chips stay the same.
    ds().isAscending = true;
    EXPECT_EQ(Upgrades::GetNumUpgradesAvailable(ds().ascensionUpgrades), 1);
}

}  // namespace
