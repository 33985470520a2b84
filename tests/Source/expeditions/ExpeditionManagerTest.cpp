/*
 * Follows an expedition through its life: a begin checks readiness, deck size and balance, takes
 * the price and fixes the offer; game time then runs out; a claim applies the picks to the deck
 * and makes the record ready again. The state is worked out from the game time in the global
 * store, so tests move that clock instead of waiting. Beginning, finishing and claiming have to
 * happen in this order, and refused calls are checked for leaving balance, deck, offer and
 * counters alone. Further tests cover durations, prices, selection limits, reported objectives and
 * a save round trip.
 */
#include "Source/ExpeditionManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "Source/CurrencyManager.h"
#include "Source/upgrades/UpgradeExpeditionResult.h"
#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/expeditions/ExpeditionTestSupport.h"

namespace {

using K = UpgradeKey;
using E = ExpeditionType;
using Q = QuestObjectiveType;
using M = ExpeditionManager;

// The helpers look up the store and the hand afresh on each call, so they keep working after a
// test runs SetUp again or replaces the whole store with a loaded one.
class ExpeditionManagerTest : public ExpeditionTest {
protected:
    static DataStoreExpedition& expedition() { return M::GetExpedition(hand()); }
    static BigDecimal Balance(CurrencyType type) { return CurrencyManager::Get().GetValue(type); }
    // Overwrites the balance instead of adding to it, so a test knows the exact amount.
    static void Give(CurrencyType type, double amount) { ds().currencies[type] = BigDecimal(amount); }
    // 1000 seconds exceed the longest duration, 240, whatever the speed-up levels are.
    static void Finish() { ds().elapsedGameTime += 1000; }
    // Begins with plenty of money and lets the game time run out.
    static void BeginAndFinish(E type)
    {
        // An upgrade is paid in runes and the other kinds in coins, so both balances are filled.
        Give(CurrencyType::Coins, 1e12);
        Give(CurrencyType::Runes, 100);
        // A fatal assertion leaves just this helper, not the calling test, which then carries on
        // with an expedition that never began.
        ASSERT_EQ(M::MaybeBeginExpedition(hand(), type), ExpeditionBeginResult::Success);
        Finish();
        ASSERT_EQ(expedition().GetState(), ExpeditionState::CompletedAndAwaitingClaim);
    }
    // An objective that was never reported reads as 0. Using find avoids adding an empty entry to
    // the map merely by looking.
    static double Reported(Q type)
    {
        const auto it = ds().achievementsByObjective.find(type);
        return it == ds().achievementsByObjective.end() ? 0.0 : it->second.totalProgress;
    }
    // Returns a copy on purpose: the claim empties the offer in the record, while a snapshot taken
    // earlier stays comparable.
    static std::vector<CardPtr> Offer() { return expedition().expeditionResults; }
};

TEST_F(ExpeditionManagerTest, ANewHandIsReadyWithAHugelyNegativeRemainingTime)
{
    auto fresh = std::make_shared<DataStoreHand>();
    fresh->expeditions.clear();
    // The list of expeditions was cleared, so this call has to create the record itself.
    DataStoreExpedition& record = M::GetExpedition(*fresh);
    EXPECT_EQ(fresh->expeditions.size(), 1u);
    EXPECT_EQ(record.GetState(), ExpeditionState::Ready);
    // The start time of an unused record is the lowest float, about -3.4e38, so the remaining time
    // is far below zero without a separate flag.
    EXPECT_LT(record.GetExpeditionRemainingSec(), -1e37f);
}

TEST_F(ExpeditionManagerTest, DurationFollowsTheCurrentLevels)
{
    struct Case {
        int speedup;
        bool global;
        float want;
    };
    // Each speed-up level takes 9 percent off the base of 240 seconds: level 5 gives 240 * 0.55 =
    // 132 and level 10 gives 24. The global unlock halves the result, so 132 becomes 66.
    const Case cases[] = {{0, false, 240}, {5, false, 132}, {5, true, 66}, {10, false, 240 * (1 - 0.9f)}};
    for (const Case& c : cases) {
        OwnGlobal(K::ExpeditionSpeedup, c.speedup);
        // Level 0 is written explicitly because the loop does not reset the store, and the last
        // case has to lose the unlock that the third one granted.
        Own(K::UnlockGlobalExpeditions, c.global ? 1 : 0);
        EXPECT_NEAR(expedition().GetExpeditionDurationSec(), c.want, 1e-3) << c.speedup << " " << c.global;
    }
}

TEST_F(ExpeditionManagerTest, ASpeedUpBoughtDuringTheExpeditionShortensItAtOnce)
{
    Give(CurrencyType::Coins, 1e12);
    ASSERT_EQ(M::MaybeBeginExpedition(hand(), E::Explore), ExpeditionBeginResult::Success);
    ds().elapsedGameTime = 200;
    EXPECT_EQ(expedition().GetState(), ExpeditionState::OnExpedition);
    EXPECT_NEAR(expedition().GetExpeditionElapsedPct(), 200.0f / 240.0f, 1e-6);
    // The duration is not frozen at the begin. Level 5 cuts 240 to 132 seconds, and with 200
    // already elapsed the remainder is 132 - 200 = -68, so the expedition is finished without the
    // clock moving.
    OwnGlobal(K::ExpeditionSpeedup, 5);
    EXPECT_EQ(expedition().GetState(), ExpeditionState::CompletedAndAwaitingClaim);
    EXPECT_NEAR(expedition().GetExpeditionRemainingSec(), -68.0f, 1e-3);
}

TEST_F(ExpeditionManagerTest, PricesGrowWithEachClaimThatTookCards)
{
    // The field claims sets the counters of the hand, and choicesLevel the level of the
    // card-choice upgrades for explore and destroy.
    struct Case {
        E type;
        int claims;
        int choicesLevel;
        CurrencyType currency;
        double want;
    };
    // Each counted claim multiplies the price by 1.6 for explore, 2 for destroy and 2.5 for merge,
    // and adds 2 runes for upgrade. So three destroy claims give 500000 * 8 = 4000000, and two
    // merge claims 50000000 * 6.25 = 312500000. Each card-choice level multiplies by 1000. The odd
    // 499999997952 is the float nearest to 500000 * 1000000, and 1.6f is widened for the same
    // reason: the price is worked out with float factors.
    const Case cases[] = {
        {E::Explore, 0, 0, CurrencyType::Coins, 40000},
        {E::Explore, 1, 0, CurrencyType::Coins, 40000 * static_cast<double>(1.6f)},
        {E::Explore, 0, 1, CurrencyType::Coins, 40000000},
        {E::Destroy, 0, 0, CurrencyType::Coins, 500000},
        {E::Destroy, 3, 0, CurrencyType::Coins, 4000000},
        {E::Destroy, 0, 2, CurrencyType::Coins, 499999997952.0},
        {E::Merge, 0, 0, CurrencyType::Coins, 50000000},
        {E::Merge, 2, 0, CurrencyType::Coins, 312500000},
        {E::Upgrade, 0, 0, CurrencyType::Runes, 1},
        {E::Upgrade, 1, 0, CurrencyType::Runes, 3},
        {E::Upgrade, 2, 0, CurrencyType::Runes, 5},
    };
    for (const Case& c : cases) {
        DataStoreHand h;
        // All four counters get the same number, so the case picks the relevant one through its
        // type alone.
        h.numDiscoverExpeditions = h.numDestroyExpeditions = h.numMergeExpeditions = h.numUpgradeExpeditions = c.claims;
        Own(K::ExploreExpeditionCardChoices, c.choicesLevel);
        Own(K::DestroyExpeditionCardChoices, c.choicesLevel);
        const CurrencyAndValue cost = M::GetExpeditionCost(h, c.type);
        EXPECT_EQ(cost.currencyType, c.currency);
        // The tolerance is relative, one part in 1e12. Writing 1.6 instead of 1.6f in the table
        // would already miss it, as the two differ by about 1.5 parts in 1e8.
        EXPECT_NEAR(static_cast<double>(cost.value), c.want, c.want * 1e-12)
            << static_cast<int>(c.type) << " after " << c.claims;
    }
    EXPECT_EQ(M::GetBaseCostMultiplier(0), 1.0f);
    // A negative level counts as level 0, so the multiplier never drops below 1 here.
    EXPECT_EQ(M::GetBaseCostMultiplier(-3), 1.0f);
    EXPECT_EQ(M::GetBaseCostMultiplier(2), 1e6f);
}

TEST_F(ExpeditionManagerTest, SelectionBoundsFollowTheKindAndTheCardChoices)
{
    // A merge needs two cards; the minimum for a destroy is one.
    EXPECT_EQ(M::GetExpeditionSelectionMin(E::Merge), 2);
    EXPECT_EQ(M::GetExpeditionSelectionMin(E::Destroy), 1);
    EXPECT_EQ(M::GetExpeditionSelectionMax(E::Merge), 2);
    EXPECT_EQ(M::GetExpeditionSelectionMax(E::Explore), 1);
    Own(K::ExploreExpeditionCardChoices, 2);
    OwnRune(K::UpgradeExpeditionCardChoices, 5);
    // The maximum is one plus the level, so explore at level 2 allows 3. Upgrade stops at 3 even
    // at level 5, and destroy stays at 1 because the levels of other kinds do not count for it.
    EXPECT_EQ(M::GetExpeditionSelectionMax(E::Explore), 3);
    EXPECT_EQ(M::GetExpeditionSelectionMax(E::Upgrade), 3);
    EXPECT_EQ(M::GetExpeditionSelectionMax(E::Destroy), 1);
    // A value outside the enumerators falls back to 1.
    EXPECT_EQ(M::GetExpeditionSelectionMax(static_cast<E>(9)), 1);
}

TEST_F(ExpeditionManagerTest, DestroyAndMergeNeedMoreThanTenCards)
{
    for (E type : {E::Destroy, E::Merge}) {
        // The first kind ends with its expedition out, which would make the begin for the second
        // kind fail as not ready, so the store is set up again.
        SetUp();
        Give(CurrencyType::Coins, 1e12);
        hand().deck = Deck(10);
        EXPECT_EQ(M::MaybeBeginExpedition(hand(), type), ExpeditionBeginResult::FailedTooFewCards);
        // The deck is checked before payment, so the refusal costs nothing.
        EXPECT_EQ(Balance(CurrencyType::Coins), BigDecimal(1e12));
        EXPECT_EQ(expedition().GetState(), ExpeditionState::Ready);
        hand().deck = Deck(11);
        EXPECT_EQ(M::MaybeBeginExpedition(hand(), type), ExpeditionBeginResult::Success);
    }
}

TEST_F(ExpeditionManagerTest, ABeginThatCannotBePaidChangesNothing)
{
    hand().deck = Deck(20);
    // One coin short of the base price of 40000. The upgrade fails as well, because it is paid in
    // runes and coins do not help.
    Give(CurrencyType::Coins, 39999);
    EXPECT_EQ(M::MaybeBeginExpedition(hand(), E::Explore), ExpeditionBeginResult::FailedTooPoor);
    EXPECT_EQ(M::MaybeBeginExpedition(hand(), E::Upgrade), ExpeditionBeginResult::FailedTooPoor);
    EXPECT_EQ(Balance(CurrencyType::Coins), BigDecimal(39999));
    // The start time is still the float sentinel widened to double, so the record counts as never
    // begun.
    EXPECT_EQ(expedition().expeditionStartGameTime, static_cast<double>(std::numeric_limits<float>::lowest()));
    EXPECT_TRUE(expedition().expeditionResults.empty());
}

TEST_F(ExpeditionManagerTest, ABeginWhileAnExpeditionIsOutOrUnclaimedIsRefusedWithoutPaying)
{
    hand().deck = Deck(20);
    Give(CurrencyType::Coins, 1e12);
    ASSERT_EQ(M::MaybeBeginExpedition(hand(), E::Destroy), ExpeditionBeginResult::Success);
    // The snapshot holds pointers, so comparing it later also shows that the refused begins did
    // not draw a new offer.
    const std::vector<CardPtr> offer = Offer();
    const BigDecimal afterFirst = Balance(CurrencyType::Coins);

    ds().elapsedGameTime = 10;
    EXPECT_EQ(M::MaybeBeginExpedition(hand(), E::Explore), ExpeditionBeginResult::FailedNotReady);
    // The second refusal covers the other blocked state: the time is up but the offer has not been
    // claimed.
    Finish();
    EXPECT_EQ(M::MaybeBeginExpedition(hand(), E::Destroy), ExpeditionBeginResult::FailedNotReady);
    EXPECT_EQ(Balance(CurrencyType::Coins), afterFirst);
    EXPECT_EQ(expedition().type, E::Destroy);
    EXPECT_EQ(expedition().expeditionStartGameTime, 0.0);
    EXPECT_EQ(Offer(), offer);
}

TEST_F(ExpeditionManagerTest, TheOfferTakesAsManyCardsAsTheKindAndTheDeckAllow)
{
    struct Case {
        E type;
        std::size_t deck;
        int extraLevel;
        std::size_t want;
    };
    // The base offer is 2 cards, or 3 for a merge, plus one for each extra level. The deck limits
    // an upgrade, so a single card gives an offer of 1, while explore needs no deck at all and
    // offers 2 with an empty one.
    const Case cases[] = {
        {E::Explore, 0, 0, 2}, {E::Explore, 0, 3, 5}, {E::Destroy, 11, 0, 2}, {E::Destroy, 11, 3, 5},
        {E::Merge, 11, 0, 3},  {E::Merge, 11, 4, 7},  {E::Upgrade, 1, 0, 1},  {E::Upgrade, 30, 3, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        hand().deck = Deck(c.deck);
        OwnGlobal(K::DiscoverExpeditionExtraCards, c.extraLevel);
        OwnGlobal(K::DestroyExpeditionExtraCards, c.extraLevel);
        OwnGlobal(K::MergeExpeditionExtraCards, c.extraLevel);
        OwnRune(K::UpgradeExpeditionExtraCards, c.extraLevel);
        BeginAndFinish(c.type);
        EXPECT_EQ(Offer().size(), c.want) << static_cast<int>(c.type) << " level " << c.extraLevel;
        // Offers of deck kinds are the very deck cards, taken without changing the deck.
        EXPECT_EQ(hand().deck, Deck(c.deck));
        // Explore offers newly rolled cards, which cannot be found in the deck.
        if (c.type == E::Explore) continue;
        for (const CardPtr& card : Offer())
            EXPECT_NE(std::find(hand().deck.begin(), hand().deck.end(), card), hand().deck.end());
    }
}

// An upgrade has no minimum deck size, so it begins with nothing to offer. It stays out for the
// normal time and then skips the claim state, because an empty offer would leave nothing to claim
// and block the next begin.
TEST_F(ExpeditionManagerTest, AnUpgradeOfAnEmptyDeckFallsStraightBackToReady)
{
    Give(CurrencyType::Runes, 1);
    ASSERT_EQ(M::MaybeBeginExpedition(hand(), E::Upgrade), ExpeditionBeginResult::Success);
    EXPECT_EQ(expedition().GetState(), ExpeditionState::OnExpedition);
    Finish();
    EXPECT_EQ(expedition().GetState(), ExpeditionState::Ready);
}

TEST_F(ExpeditionManagerTest, ExploreAddsThePicksAndReportsTheDiscoveries)
{
    Own(K::UnlockAchievements);
    Own(K::ExploreExpeditionCardChoices, 2);
    OwnGlobal(K::DiscoverExpeditionExtraCards, 3);
    hand().deck = Deck(3);
    BeginAndFinish(E::Explore);
    std::vector<CardPtr> offer = Offer();
    ASSERT_EQ(offer.size(), 5u);
    const CardPtr wildcard = MakeCard({Suit::Club, Suit::Heart}, {Value::Two, Value::Three}, CardRarity::Epic);
    const CardPtr plain = MakeCard({Suit::Club}, {Value::Two}, CardRarity::Mythic);
    // Replaces two of the rolled cards with known ones so that the discoveries can be predicted.
    // The third remains random, and this is why the objectives for epic cards and wildcards are
    // checked with at least 1 instead of an exact number.
    expedition().expeditionResults = {wildcard, plain, offer[2]};

    const auto result = M::ClaimExpeditionResult(hand(), {wildcard, plain});
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(dynamic_cast<UpgradeExpeditionResult*>(result.get()), nullptr);
    // The picks are appended in the order in which they were passed, behind the old cards.
    std::vector<CardPtr> want = Deck(3);
    want.push_back(wildcard);
    want.push_back(plain);
    EXPECT_EQ(hand().deck, want);
    EXPECT_EQ(hand().numDiscoverExpeditions, 1);
    EXPECT_EQ(expedition().GetState(), ExpeditionState::Ready);
    // Choice level 2 raises the base of 40000 to 40e9 and the one counted claim multiplies it by
    // 1.6. The margin of 10000 absorbs float rounding at that size.
    EXPECT_NEAR(static_cast<double>(M::GetExpeditionCost(hand(), E::Explore).value), 40e9 * 1.6, 1e4);

    EXPECT_EQ(Reported(Q::CompleteAnyExpedition), 1);
    EXPECT_EQ(Reported(Q::CompleteExplorationExpedition), 1);
    EXPECT_EQ(Reported(Q::AddCardToDeck), 2);
    // Discoveries count the whole offer of three, whereas additions to the deck count the two
    // picks.
    EXPECT_EQ(Reported(Q::DiscoverCard), 3);
    EXPECT_GE(Reported(Q::DiscoverEpicCard), 1);
    EXPECT_GE(Reported(Q::DiscoverWildcardValueCard), 1);
    EXPECT_GE(Reported(Q::DiscoverWildcardValueSuit), 1);
}

TEST_F(ExpeditionManagerTest, PickingNothingKeepsThePriceButStillCountsTheCompletion)
{
    Own(K::UnlockAchievements);
    hand().deck = Deck(12);
    // The hand is shared by the four rounds without a reset, so the completions add up to 4 at the
    // end. Twelve cards satisfy the deck minimum of destroy and merge.
    for (E type : {E::Explore, E::Destroy, E::Merge, E::Upgrade}) {
        const CurrencyAndValue before = M::GetExpeditionCost(hand(), type);
        BeginAndFinish(type);
        // Read before the claim, which empties the offer.
        const std::size_t offered = Offer().size();
        // An empty list is a valid claim for every kind, even for a merge, whose minimum of two
        // applies only once something is picked.
        ASSERT_NE(M::ClaimExpeditionResult(hand(), {}), nullptr);
        EXPECT_EQ(hand().deck, Deck(12)) << static_cast<int>(type);
        // The price depends on the counters of claims that took cards, so an unchanged price shows
        // that this claim was not counted there.
        EXPECT_EQ(M::GetExpeditionCost(hand(), type), before);
        EXPECT_TRUE(Offer().empty());
        if (type == E::Explore) {
            EXPECT_EQ(Reported(Q::DiscoverCard), static_cast<double>(offered));
        }
    }
    EXPECT_EQ(Reported(Q::CompleteAnyExpedition), 4);
    EXPECT_EQ(Reported(Q::CompleteDestructionExpedition), 1);
    EXPECT_EQ(Reported(Q::CompleteMergeExpedition), 1);
    EXPECT_EQ(Reported(Q::RemoveCardFromDeck), 0);
    EXPECT_EQ(Reported(Q::MergeCards), 0);
}

TEST_F(ExpeditionManagerTest, DestroyRemovesThePicks)
{
    Own(K::UnlockAchievements);
    hand().deck = Deck(12);
    BeginAndFinish(E::Destroy);
    const CardPtr pick = Offer().front();
    ASSERT_NE(M::ClaimExpeditionResult(hand(), {pick}), nullptr);
    EXPECT_EQ(hand().deck.size(), 11u);
    // The search goes by pointer, which works because the offer holds the very objects of the
    // deck.
    EXPECT_EQ(std::find(hand().deck.begin(), hand().deck.end(), pick), hand().deck.end());
    EXPECT_EQ(hand().numDestroyExpeditions, 1);
    EXPECT_EQ(Reported(Q::RemoveCardFromDeck), 1);
}

TEST_F(ExpeditionManagerTest, MergeFusesTwoPicksAndReportsWhatTheyShare)
{
    Own(K::UnlockAchievements);
    // Both cards are rare hearts with Three as their highest value, so a single merge triggers the
    // rarity, suit and highest-value objectives together.
    const CardPtr a = MakeCard({Suit::Heart}, {Value::Two, Value::Three}, CardRarity::Rare);
    const CardPtr b = MakeCard({Suit::Heart}, {Value::Three}, CardRarity::Rare);
    hand().deck = Deck(11);
    hand().deck.push_back(a);
    hand().deck.push_back(b);
    BeginAndFinish(E::Merge);
    // The draw takes 3 of 13 cards and could miss the two prepared ones, so the offer is set by
    // hand.
    expedition().expeditionResults = {a, b, hand().deck.front()};

    ASSERT_NE(M::ClaimExpeditionResult(hand(), {a, b}), nullptr);
    // 13 cards minus the two picks plus the merged one make 12, and the new card goes to the end.
    ASSERT_EQ(hand().deck.size(), 12u);
    EXPECT_EQ(*hand().deck.back(), *M::MergeCards({a, b}));
    EXPECT_EQ(hand().numMergeExpeditions, 1);
    EXPECT_EQ(Reported(Q::MergeCards), 1);
    EXPECT_EQ(Reported(Q::MergeRareCards), 1);
    EXPECT_EQ(Reported(Q::MergeUncommonCards), 0);
    EXPECT_EQ(Reported(Q::MergeHighestValueUpgraded), 1);
    EXPECT_EQ(Reported(Q::MergeSuitPromoted), 1);
}

TEST_F(ExpeditionManagerTest, UpgradeReplacesEachPickWithItsStrongerCopy)
{
    hand().deck = Deck(4);
    // Level 2 allows three picks; the offer holds two cards, and both are taken.
    OwnRune(K::UpgradeExpeditionCardChoices, 2);
    BeginAndFinish(E::Upgrade);
    const std::vector<CardPtr> picks = {Offer()[0], Offer()[1]};

    const auto result = M::ClaimExpeditionResult(hand(), picks);
    // The raw pointer belongs to result and stays valid as long as that variable lives.
    const auto* upgrade = dynamic_cast<UpgradeExpeditionResult*>(result.get());
    ASSERT_NE(upgrade, nullptr);
    ASSERT_EQ(upgrade->upgrades.size(), 2u);
    EXPECT_EQ(hand().deck.size(), 4u);
    for (std::size_t i = 0; i < picks.size(); ++i) {
        // The replacement is random, so its identity can only be learned from the map in the
        // result, keyed by the original card.
        const CardPtr replacement = upgrade->upgrades.Find(picks[i]);
        ASSERT_NE(replacement, nullptr);
        // Four cards minus two picks leave indices 0 and 1, so the replacements follow at 2 and 3
        // in the order of the picks.
        EXPECT_EQ(hand().deck[2 + i], replacement);
        EXPECT_NE(replacement->CardPowerType, CardPowerType::None);
        EXPECT_EQ(std::find(hand().deck.begin(), hand().deck.end(), picks[i]), hand().deck.end());
    }
    EXPECT_EQ(hand().numUpgradeExpeditions, 1);
    EXPECT_EQ(M::GetExpeditionCost(hand(), E::Upgrade).value, BigDecimal(3));
}

TEST_F(ExpeditionManagerTest, ClaimsThatDoNotFitTheOfferAreRefusedWithoutChangingAnything)
{
    // Never part of an offer, so it stands in for index -1.
    const CardPtr stranger = MakeCard({Suit::Cup}, {Value::Beta});
    struct Case {
        const char* name;
        E type;
        // Picks by offer index; -1 stands for a card that was never offered.
        std::vector<int> picks;
        bool removeFromDeckFirst;
        bool claimEarly;
    };
    // Each case breaks a single rule. For instance, picking index 0 twice stays within the limit
    // of two and fails just for the repetition, while three different picks are all on offer and
    // fail just for their number.
    const Case cases[] = {
        {"while still out", E::Destroy, {0}, false, true},
        {"a card never offered", E::Explore, {-1}, false, false},
        {"the same card twice", E::Destroy, {0, 0}, false, false},
        {"more than the picker allows", E::Destroy, {0, 1, 2}, false, false},
        {"one card of a merge", E::Merge, {0}, false, false},
        {"a destroy pick gone from the deck", E::Destroy, {0}, true, false},
        {"an upgrade pick gone from the deck", E::Upgrade, {0}, true, false},
        {"a merge pick gone from the deck", E::Merge, {0, 1}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Own(K::UnlockAchievements);
        // Destroy offers 3 cards, of which the picker allows 2.
        Own(K::DestroyExpeditionCardChoices, 1);
        OwnGlobal(K::DestroyExpeditionExtraCards, 1);
        hand().deck = Deck(15);
        Give(CurrencyType::Coins, 1e12);
        Give(CurrencyType::Runes, 10);
        ASSERT_EQ(M::MaybeBeginExpedition(hand(), c.type), ExpeditionBeginResult::Success);
        if (!c.claimEarly) Finish();
        std::vector<CardPtr> picks;
        for (int index : c.picks) picks.push_back(index < 0 ? stranger : Offer()[static_cast<std::size_t>(index)]);
        // Removes the first pick from the deck but leaves it in the offer. In the merge case the
        // second pick is still in the deck and has to stay there, so a claim must check every pick
        // before it removes one.
        if (c.removeFromDeckFirst) std::erase(hand().deck, picks.front());
        // Taken after the removal above, so the comparison shows what the claim itself did.
        const std::vector<CardPtr> deckBefore = hand().deck;
        const std::vector<CardPtr> offerBefore = Offer();

        EXPECT_EQ(M::ClaimExpeditionResult(hand(), picks), nullptr);
        EXPECT_EQ(hand().deck, deckBefore);
        EXPECT_EQ(Offer(), offerBefore);
        // The counters only go up, so a sum of 0 means that none of the four moved.
        EXPECT_EQ(hand().numDiscoverExpeditions + hand().numDestroyExpeditions + hand().numMergeExpeditions +
                      hand().numUpgradeExpeditions,
                  0);
        EXPECT_EQ(Reported(Q::CompleteAnyExpedition), 0);
    }
}

TEST_F(ExpeditionManagerTest, ASecondClaimOfTheSameOfferIsRefused)
{
    hand().deck = Deck(3);
    BeginAndFinish(E::Explore);
    const CardPtr pick = Offer().front();
    ASSERT_NE(M::ClaimExpeditionResult(hand(), {pick}), nullptr);
    // The first claim emptied the offer and made the record ready, so the same pick no longer
    // matches anything and is not added twice.
    EXPECT_EQ(M::ClaimExpeditionResult(hand(), {pick}), nullptr);
    EXPECT_EQ(hand().deck.size(), 4u);
    EXPECT_EQ(hand().numDiscoverExpeditions, 1);
}

TEST_F(ExpeditionManagerTest, AnUpgradeClaimNeedsAReplacementForEveryPick)
{
    hand().deck = Deck(3);
    BeginAndFinish(E::Upgrade);
    const CardPtr pick = Offer().front();
    // This overload receives the replacements from the caller. The empty map has none for the
    // pick, and the claim is refused before the card leaves the deck.
    EXPECT_EQ(M::ClaimExpeditionResult(expedition(), hand(), {pick}, CardUpgradeMap{}), nullptr);
    EXPECT_EQ(hand().deck, Deck(3));
}

TEST_F(ExpeditionManagerTest, TheRemainingTimeAndTheOfferSurviveASaveAndARestart)
{
    hand().deck = Deck(20);
    Give(CurrencyType::Coins, 1e12);
    // A start other than 0 shows that the start time is saved along with the clock: 500 + 240 ends
    // at 740, so 140 seconds remain at 600.
    ds().elapsedGameTime = 500;
    ASSERT_EQ(M::MaybeBeginExpedition(hand(), E::Destroy), ExpeditionBeginResult::Success);
    ds().elapsedGameTime = 600;
    const float remaining = expedition().GetExpeditionRemainingSec();
    ASSERT_EQ(remaining, 140.0f);

    SaveReadResult read = SaveSerializer::Deserialize(SaveSerializer::Serialize(ds()));
    ASSERT_TRUE(read.IsReadable()) << read.error;
    // Replaces the whole store, so references and pointers taken from the old one must not be used
    // from here on.
    GlobalDataStore::ds = std::move(*read.store);

    EXPECT_EQ(expedition().GetState(), ExpeditionState::OnExpedition);
    EXPECT_EQ(expedition().GetExpeditionRemainingSec(), remaining);
    EXPECT_EQ(expedition().type, E::Destroy);
    ASSERT_EQ(Offer().size(), 2u);

    // After the load the offer and the deck are separate objects; the claim matches them by content.
    ds().elapsedGameTime += 140;
    // The clock now stands at exactly 740 with 0 seconds remaining, which already counts as
    // completed.
    EXPECT_EQ(expedition().GetState(), ExpeditionState::CompletedAndAwaitingClaim);
    // Copies the card itself, because the claim empties the offer and the search afterwards
    // compares contents.
    const Card picked = *Offer().front();
    ASSERT_NE(M::ClaimExpeditionResult(hand(), {Offer().front()}), nullptr);
    EXPECT_EQ(hand().deck.size(), 19u);
    EXPECT_EQ(std::count_if(hand().deck.begin(), hand().deck.end(), [&](const CardPtr& c) { return *c == picked; }), 0);
}

}  // namespace
