/*
 * Serializes stores to bytes, loads them back and compares the two stores, with helpers that
 * descend from store to hand, result, card and quest. The comparison is by content, since a loaded
 * store consists of new objects. Several tests also want a repair count of zero, so a loader that
 * quietly changes values does not pass, and two of them encode the loaded store again and expect
 * the same bytes. The stores come from the shared fixture, from a default store with a few edits,
 * or from a seeded generator of extreme values.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <random>

#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/formatters/SaveFixtures.h"

namespace {

// Cards are compared in order and by value, so two lists of different objects can match. A failed
// ASSERT returns from this helper alone; the caller carries on with its next field.
void ExpectSameCards(const std::vector<std::shared_ptr<const Card>>& a, const std::vector<std::shared_ptr<const Card>>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Two nulls at the same index count as equal. When just one side is null, the return here
        // keeps the next lines from dereferencing it.
        ASSERT_EQ(a[i] == nullptr, b[i] == nullptr) << i;
        if (a[i]) {
            EXPECT_EQ(*a[i], *b[i]) << a[i]->ToString();
        }
    }
}

// Equality is exact, with no tolerance, so a time or multiplier that was rounded on the way fails.
void ExpectSameResult(const EvaluationResult& a, const EvaluationResult& b)
{
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.handType, b.handType);
    EXPECT_EQ(a.earnedGameTime, b.earnedGameTime);
    ExpectSameCards(a.involvedCards.Cards(), b.involvedCards.Cards());
    EXPECT_EQ(a.multiplier, b.multiplier);
    EXPECT_EQ(a.joker, b.joker);
}

// Leaves out cards, canFlip and dataStoreHandText, which RuntimeFieldsStartAfresh expects to be
// reset by a load. The results are dereferenced without a null check, so both hands must hold real
// objects in latestResults.
void ExpectSameHand(const DataStoreHand& a, const DataStoreHand& b)
{
    EXPECT_EQ(a.upgrades, b.upgrades);
    ExpectSameCards(a.deck, b.deck);
    ASSERT_EQ(a.latestResults.latestResults.size(), b.latestResults.latestResults.size());
    for (std::size_t i = 0; i < a.latestResults.latestResults.size(); ++i)
        ExpectSameResult(*a.latestResults.latestResults[i], *b.latestResults.latestResults[i]);
    // The total is a field of its own, so equal results do not prove that it was loaded correctly.
    EXPECT_EQ(a.latestResults.totalScore, b.latestResults.totalScore);
    ASSERT_EQ(a.expeditions.size(), b.expeditions.size());
    for (std::size_t i = 0; i < a.expeditions.size(); ++i) {
        EXPECT_EQ(a.expeditions[i].expeditionStartGameTime, b.expeditions[i].expeditionStartGameTime);
        ExpectSameCards(a.expeditions[i].expeditionResults, b.expeditions[i].expeditionResults);
        EXPECT_EQ(a.expeditions[i].type, b.expeditions[i].type);
    }
    EXPECT_EQ(a.numDiscoverExpeditions, b.numDiscoverExpeditions);
    EXPECT_EQ(a.numDestroyExpeditions, b.numDestroyExpeditions);
    EXPECT_EQ(a.numMergeExpeditions, b.numMergeExpeditions);
    EXPECT_EQ(a.joker, b.joker);
    EXPECT_EQ(a.numUpgradeExpeditions, b.numUpgradeExpeditions);
}

// Objectives exist twice: as requirements in the definition, and as the quest's own list, which
// repeats them and adds progress. Both are compared, because a loader that rebuilt the second list
// from the first would get the requirements right and still lose the progress.
void ExpectSameQuest(const Quest& a, const Quest& b)
{
    ASSERT_EQ(a.definition.objectives.size(), b.definition.objectives.size());
    for (std::size_t i = 0; i < a.definition.objectives.size(); ++i) {
        EXPECT_EQ(a.definition.objectives[i].questObjectiveType, b.definition.objectives[i].questObjectiveType);
        EXPECT_EQ(a.definition.objectives[i].amountRequired, b.definition.objectives[i].amountRequired);
    }
    EXPECT_EQ(a.definition.reward, b.definition.reward);
    ASSERT_EQ(a.objectives.size(), b.objectives.size());
    for (std::size_t i = 0; i < a.objectives.size(); ++i) {
        EXPECT_EQ(a.objectives[i].definition.questObjectiveType, b.objectives[i].definition.questObjectiveType);
        EXPECT_EQ(a.objectives[i].definition.amountRequired, b.objectives[i].definition.amountRequired);
        EXPECT_EQ(a.objectives[i].progress, b.objectives[i].progress);
    }
    EXPECT_EQ(a.isRewardClaimed, b.isRewardClaimed);
}

// Walks both maps in step and hands each pair of values to the callback, for value types that are
// compared member by member. Equal maps must therefore iterate in the same order, as sorted maps
// do. The size check keeps ib from running past the end of b.
template <typename Map, typename Same>
void ExpectSameMap(const Map& a, const Map& b, Same same)
{
    ASSERT_EQ(a.size(), b.size());
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        EXPECT_EQ(ia->first, ib->first);
        same(ia->second, ib->second);
    }
}

// A field that is to survive a save needs a line here, or in the helper for its type, to be
// compared directly. lastFlipTime is absent because a load resets it.
void ExpectSameStore(const DataStore& a, const DataStore& b)
{
    EXPECT_EQ(a.primaryCurrencyAmount, b.primaryCurrencyAmount);
    ASSERT_EQ(a.hands.size(), b.hands.size());
    for (std::size_t i = 0; i < a.hands.size(); ++i) ExpectSameHand(*a.hands[i], *b.hands[i]);
    EXPECT_EQ(a.globalUpgrades.upgrades, b.globalUpgrades.upgrades);
    EXPECT_EQ(a.elapsedGameTime, b.elapsedGameTime);
    EXPECT_EQ(a.seenDialogs, b.seenDialogs);
    EXPECT_EQ(a.totalEarnings, b.totalEarnings);
    ASSERT_EQ(a.bestHands.size(), b.bestHands.size());
    for (std::size_t i = 0; i < a.bestHands.size(); ++i) ExpectSameResult(*a.bestHands[i], *b.bestHands[i]);
    ASSERT_EQ(a.quests.size(), b.quests.size());
    for (std::size_t i = 0; i < a.quests.size(); ++i) {
        EXPECT_EQ(a.quests[i]->status, b.quests[i]->status);
        // A quest slot may be without a quest, but then both sides must be. A mismatch returns
        // from the whole function, so the fields further down are not compared in that run.
        ASSERT_EQ(a.quests[i]->quest == nullptr, b.quests[i]->quest == nullptr);
        if (a.quests[i]->quest) ExpectSameQuest(*a.quests[i]->quest, *b.quests[i]->quest);
        EXPECT_EQ(a.quests[i]->fillStartGameTime, b.quests[i]->fillStartGameTime);
        EXPECT_EQ(a.quests[i]->questType, b.quests[i]->questType);
    }
    EXPECT_EQ(a.currencies, b.currencies);
    EXPECT_EQ(a.totalCurrencyEarnings, b.totalCurrencyEarnings);
    EXPECT_EQ(a.ascensionUpgrades.upgrades, b.ascensionUpgrades.upgrades);
    EXPECT_EQ(a.totalElapsedGameTime, b.totalElapsedGameTime);
    ExpectSameMap(a.achievementsByObjective, b.achievementsByObjective, [](const auto& x, const auto& y) {
        EXPECT_EQ(x.totalProgress, y.totalProgress);
        EXPECT_EQ(x.claimedTiers, y.claimedTiers);
    });
    ExpectSameMap(a.handTypeStats, b.handTypeStats, [](const auto& x, const auto& y) {
        EXPECT_EQ(x.totalScore, y.totalScore);
        EXPECT_EQ(x.handsPlayed, y.handsPlayed);
    });
    EXPECT_EQ(a.jokerShop.currentShop, b.jokerShop.currentShop);
    EXPECT_EQ(a.jokerShop.refreshStartTime, b.jokerShop.refreshStartTime);
    EXPECT_EQ(a.jokerShop.refreshCount, b.jokerShop.refreshCount);
    EXPECT_EQ(a.jokerShop.status, b.jokerShop.status);
    EXPECT_EQ(a.jokerShop.numJokersBought, b.jokerShop.numJokersBought);
    EXPECT_EQ(a.jokerDamageTaken, b.jokerDamageTaken);
    EXPECT_EQ(a.runes.runeCollectors, b.runes.runeCollectors);
    EXPECT_EQ(a.runes.currentMissionStartGameTime, b.runes.currentMissionStartGameTime);
    EXPECT_EQ(a.runeUpgrades.upgrades, b.runeUpgrades.upgrades);
    EXPECT_EQ(a.isAscending, b.isAscending);
    EXPECT_EQ(a.chipsEarnedFromAscension, b.chipsEarnedFromAscension);
    EXPECT_EQ(a.AscensionLevel, b.AscensionLevel);
}

}  // namespace

TEST(SaveRoundTrip, EverySavedFieldComesBackUnchanged)
{
    const DataStore original = SaveFixtures::BuildFullStore();
    const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(original);
    const SaveReadResult read = SaveSerializer::Deserialize(bytes);
    ASSERT_TRUE(read.IsReadable()) << read.error;
    EXPECT_EQ(read.repairCount, 0u);
    ExpectSameStore(original, *read.store);
    // The second encoding catches what the field comparison cannot see, such as a saved field that
    // has no line in the helpers. It needs an encoder that gives the same bytes for the same
    // contents.
    EXPECT_EQ(SaveSerializer::Serialize(*read.store), bytes);
}

TEST(SaveRoundTrip, NewStoreComesBackUnchanged)
{
    const DataStore original;
    const SaveReadResult read = SaveSerializer::Deserialize(SaveSerializer::Serialize(original));
    ASSERT_TRUE(read.IsReadable()) << read.error;
    ExpectSameStore(original, *read.store);
}

// Saves the same empty list of hands twice, with isAscending as the one difference. During an
// ascension the list must stay empty with no repair counted; otherwise the loader must add one
// hand and count one repair.
TEST(SaveRoundTrip, OnlyAStoreMidAscensionKeepsHavingNoHand)
{
    DataStore store;
    // A default store already has a hand, so the list has to be emptied first.
    store.hands.clear();
    store.isAscending = true;
    const SaveReadResult ascending = SaveSerializer::Deserialize(SaveSerializer::Serialize(store));
    ASSERT_TRUE(ascending.IsReadable()) << ascending.error;
    EXPECT_TRUE(ascending.store->hands.empty()) << "nothing flips until the ascension ends";
    EXPECT_EQ(ascending.repairCount, 0u);

    store.isAscending = false;
    const SaveReadResult playing = SaveSerializer::Deserialize(SaveSerializer::Serialize(store));
    ASSERT_TRUE(playing.IsReadable()) << playing.error;
    ASSERT_EQ(playing.store->hands.size(), 1u) << "a game without a hand could never be played";
    // The added hand must be playable: a card level of 1 is expected, not an empty upgrade table.
    EXPECT_EQ(playing.store->hands[0]->GetUpgradeLevel(UpgradeKey::NumCardsInHand), 1);
    EXPECT_EQ(playing.repairCount, 1u);
}

// Gives fields that are not saved values unlike their defaults, so that finding the defaults after
// the load shows that nothing leaked through.
TEST(SaveRoundTrip, RuntimeFieldsStartAfresh)
{
    DataStore original = SaveFixtures::BuildFullStore();
    original.lastFlipTime = 5;
    DataStoreHand& hand = *original.hands[0];
    hand.cards.push_back(DataStoreHandCard::Create());
    hand.canFlip = false;
    // back() needs at least one result in the fixture's first hand. The text shares that result
    // object, and the load must leave it null while the result list itself is still saved.
    hand.dataStoreHandText.result = hand.latestResults.latestResults.back();

    const SaveReadResult read = SaveSerializer::Deserialize(SaveSerializer::Serialize(original));
    ASSERT_TRUE(read.IsReadable()) << read.error;
    // lowest() is the most negative float, whereas min() would be the smallest positive normal
    // one.
    EXPECT_EQ(read.store->lastFlipTime, std::numeric_limits<float>::lowest());
    const DataStoreHand& loaded = *read.store->hands[0];
    EXPECT_TRUE(loaded.cards.empty());
    EXPECT_TRUE(loaded.canFlip);
    EXPECT_EQ(loaded.dataStoreHandText.result, nullptr);
}

TEST(SaveRoundTrip, LoadedCardsAreObjectsOfTheirOwn)
{
    // Two separately built cards with the same contents are two members of a result's involved
    // cards; a load must keep both, and must not merge a card of the deck with its twin.
    DataStore original;
    auto a = SaveFixtures::MakeCard({Suit::Club}, {Value::Ace});
    auto b = SaveFixtures::MakeCard({Suit::Club}, {Value::Ace});
    original.hands[0]->latestResults.Add(SaveFixtures::MakeResult(BigDecimal(5), HandType::Pair, 0, {a, b}, 1, {}));
    const SaveReadResult read = SaveSerializer::Deserialize(SaveSerializer::Serialize(original));
    ASSERT_TRUE(read.IsReadable()) << read.error;
    const auto& cards = read.store->hands[0]->latestResults.latestResults.front()->involvedCards;
    ASSERT_EQ(cards.size(), 2u);
    // Compares the shared pointers, not the cards, so two cards with equal contents pass as long
    // as they are separate objects.
    EXPECT_NE(cards.Cards()[0], cards.Cards()[1]);
}

namespace {

// Amounts, counts and times from everyday values out to the limits of their types, so a store the
// game could reach after years (or a save edited by hand) is tried, not only a typical one.
class ExtremeValues {
public:
    // The standard fixes the sequence of mt19937, so a seed gives the same raw draws on every
    // platform.
    explicit ExtremeValues(unsigned seed) : random(seed) {}

    BigDecimal Amount()
    {
        switch (Pick(6)) {
        // A mantissa from 0 to 4294967295 with an exponent from -20 to 20.
        case 0: return BigDecimal(BigInteger(static_cast<long long>(random())), Pick(41) - 20);
        case 1: return BigDecimal(BigInteger(1), 100'001 + Pick(1'000'000));
        // The exponent lies within 999 of the lowest int, and in the next case within 999 of the
        // highest. The mantissas -3 and 9 have no trailing zero, so normalising has nothing to
        // move into the exponent; 90 at the highest exponent would push it past the limit.
        case 2: return BigDecimal(BigInteger(-3), std::numeric_limits<int>::min() + Pick(1000));
        case 3: return BigDecimal(BigInteger(9), std::numeric_limits<int>::max() - Pick(1000));
        case 4: {
            // Longer than 64 KiB, the mantissa a flip can grow a crafted long amount into.
            std::vector<std::uint8_t> bytes(65'536 + Pick(3), static_cast<std::uint8_t>(1 + Pick(200)));
            // The last byte is the most significant and its top bit is the sign: 0x7f gives a
            // positive number, 0x80 a negative one. Neither is mere sign extension, as 0x00 or
            // 0xff could be, so the top byte cannot be dropped.
            bytes.back() = static_cast<std::uint8_t>(Pick(2) == 0 ? 0x7f : 0x80);
            return BigDecimal::FromLittleEndianTwosComplement(bytes, Pick(2001) - 1000);
        }
        // An amount that comes out of arithmetic: 60000E60000 times 7E60000 is 42E120004.
        default: return BigDecimal(BigInteger(60'000), 60'000) * BigDecimal(BigInteger(7), 60'000);
        }
    }

    // About a third of the draws cover the whole int range, since the cast turns the upper half of
    // the 32-bit values negative. The edges include points where the MessagePack form changes: 127
    // fits in one byte, 128 does not, and 65536 is the first to need 32 bits.
    int Count()
    {
        constexpr int EDGES[] = {std::numeric_limits<int>::min(), -5, -1, 0, 1, 127, 128, 65'536,
                                 std::numeric_limits<int>::max()};
        return Pick(3) == 0 ? static_cast<int>(random()) : EDGES[Pick(std::size(EDGES))];
    }

    double Time()
    {
        // Values that passing through a float would damage: 0.1 would come back as about
        // 0.10000000149, and 4.9e-324 as zero. As -0.0 equals 0.0, a sign lost in loading escapes
        // EXPECT_EQ and is left to the comparison of bytes.
        constexpr double EDGES[] = {-1.7976931348623157e308, -3.4028234663852886e38, -0.0, 4.9e-324, 0.1,
                                    1e15, 1.7976931348623157e308};
        // How this distribution turns draws into doubles is up to the standard library, so these
        // times may differ between platforms for the same seed.
        return Pick(3) == 0 ? std::uniform_real_distribution<double>(-1e12, 1e12)(random) : EDGES[Pick(std::size(EDGES))];
    }

    float Float()
    {
        // NaN is left out here and in Time, because it is unequal to itself and would fail the
        // comparison even after a perfect round trip.
        constexpr float EDGES[] = {std::numeric_limits<float>::lowest(), -1.0f, 0.0f, 1e-45f, 0.5f,
                                   std::numeric_limits<float>::max()};
        return EDGES[Pick(std::size(EDGES))];
    }

    // Gives 0 to n - 1 and uses up one draw; n must not be zero.
    int Pick(std::size_t n) { return static_cast<int>(random() % n); }

private:
    std::mt19937 random;
};

// Starts from the full fixture so that the loops have entries to overwrite. The values depend on
// the order of the draws: a new call in the middle changes what each later field gets for a given
// seed.
DataStore BuildExtremeStore(ExtremeValues& v)
{
    DataStore ds = SaveFixtures::BuildFullStore();
    ds.primaryCurrencyAmount = v.Amount();
    ds.totalEarnings = v.Amount();
    ds.jokerDamageTaken = v.Amount();
    ds.chipsEarnedFromAscension = v.Amount();
    for (auto& [type, amount] : ds.currencies) amount = v.Amount();
    for (auto& [type, amount] : ds.totalCurrencyEarnings) amount = v.Amount();
    for (auto& [type, stats] : ds.handTypeStats) stats = DataStoreHandTypeStats{v.Amount(), v.Count()};
    for (auto& [type, progress] : ds.achievementsByObjective) progress = DataStoreAchievementProgress{v.Float(), v.Count()};
    ds.elapsedGameTime = v.Time();
    ds.totalElapsedGameTime = v.Time();
    ds.jokerShop.refreshStartTime = v.Time();
    ds.jokerShop.refreshCount = v.Count();
    ds.jokerShop.numJokersBought = v.Count();
    ds.runes.runeCollectors = v.Count();
    ds.runes.currentMissionStartGameTime = v.Time();
    ds.AscensionLevel = v.Count();
    ds.isAscending = v.Pick(2) == 0;
    ds.globalUpgrades.upgrades[UpgradeKey::NumHands] = v.Count();
    ds.runeUpgrades.upgrades[UpgradeKey::RuneHandScoreBonus] = v.Count();
    for (auto& quest : ds.quests) quest->fillStartGameTime = v.Time();
    for (auto& hand : ds.hands) {
        // This may be zero or negative, and the test still expects it back as it was, with no
        // repair.
        hand->upgrades[UpgradeKey::NumCardsInHand] = v.Count();
        hand->numDiscoverExpeditions = v.Count();
        hand->numDestroyExpeditions = v.Count();
        hand->numMergeExpeditions = v.Count();
        hand->numUpgradeExpeditions = v.Count();
        for (auto& expedition : hand->expeditions) expedition.expeditionStartGameTime = v.Time();
        // Added before the result below, which takes deck.back(), so one card object sits in both
        // the deck and the result.
        hand->deck.push_back(SaveFixtures::MakeCard({Suit::Coin}, {Value::King}, CardRarity::Mythic,
                                                    CardPowerType::Melee, v.Amount()));
        hand->latestResults.totalScore = v.Amount();
        // The order in which these arguments are evaluated is unspecified, so compilers may hand
        // the draws out differently for the same seed.
        hand->latestResults.Add(SaveFixtures::MakeResult(v.Amount(), HandType::Flush, v.Time(), {hand->deck.back()},
                                                         v.Float(), std::nullopt));
    }
    return ds;
}

}  // namespace

TEST(SaveRoundTrip, StoresWithExtremeValuesComeBackUnchanged)
{
    // The seeds are fixed, so a failure can be repeated from the seed in its message. An
    // unreadable save ends the loop at once, while other differences let the remaining seeds run.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        ExtremeValues values(seed);
        const DataStore original = BuildExtremeStore(values);
        const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(original);
        const SaveReadResult read = SaveSerializer::Deserialize(bytes);
        ASSERT_TRUE(read.IsReadable()) << "seed " << seed << ": " << read.error;
        EXPECT_EQ(read.repairCount, 0u) << "seed " << seed;
        ExpectSameStore(original, *read.store);
        EXPECT_EQ(SaveSerializer::Serialize(*read.store), bytes) << "seed " << seed;
    }
}
