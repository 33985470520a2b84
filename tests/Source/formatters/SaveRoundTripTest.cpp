#include <gtest/gtest.h>

#include <limits>

#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/formatters/SaveFixtures.h"

namespace {

void ExpectSameCards(const std::vector<std::shared_ptr<const Card>>& a, const std::vector<std::shared_ptr<const Card>>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i] == nullptr, b[i] == nullptr) << i;
        if (a[i]) {
            EXPECT_EQ(*a[i], *b[i]) << a[i]->ToString();
        }
    }
}

void ExpectSameResult(const EvaluationResult& a, const EvaluationResult& b)
{
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.handType, b.handType);
    EXPECT_EQ(a.earnedGameTime, b.earnedGameTime);
    ExpectSameCards(a.involvedCards.Cards(), b.involvedCards.Cards());
    EXPECT_EQ(a.multiplier, b.multiplier);
    EXPECT_EQ(a.joker, b.joker);
}

void ExpectSameHand(const DataStoreHand& a, const DataStoreHand& b)
{
    EXPECT_EQ(a.upgrades, b.upgrades);
    ExpectSameCards(a.deck, b.deck);
    ASSERT_EQ(a.latestResults.latestResults.size(), b.latestResults.latestResults.size());
    for (std::size_t i = 0; i < a.latestResults.latestResults.size(); ++i)
        ExpectSameResult(*a.latestResults.latestResults[i], *b.latestResults.latestResults[i]);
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

template <typename Map, typename Same>
void ExpectSameMap(const Map& a, const Map& b, Same same)
{
    ASSERT_EQ(a.size(), b.size());
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        EXPECT_EQ(ia->first, ib->first);
        same(ia->second, ib->second);
    }
}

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
    EXPECT_EQ(SaveSerializer::Serialize(*read.store), bytes);
}

TEST(SaveRoundTrip, NewStoreComesBackUnchanged)
{
    const DataStore original;
    const SaveReadResult read = SaveSerializer::Deserialize(SaveSerializer::Serialize(original));
    ASSERT_TRUE(read.IsReadable()) << read.error;
    ExpectSameStore(original, *read.store);
}

TEST(SaveRoundTrip, OnlyAStoreMidAscensionKeepsHavingNoHand)
{
    DataStore store;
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
    EXPECT_EQ(playing.store->hands[0]->GetUpgradeLevel(UpgradeKey::NumCardsInHand), 1);
    EXPECT_EQ(playing.repairCount, 1u);
}

TEST(SaveRoundTrip, RuntimeFieldsStartAfresh)
{
    DataStore original = SaveFixtures::BuildFullStore();
    original.lastFlipTime = 5;
    DataStoreHand& hand = *original.hands[0];
    hand.cards.push_back(DataStoreHandCard::Create());
    hand.canFlip = false;
    hand.dataStoreHandText.result = hand.latestResults.latestResults.back();

    const SaveReadResult read = SaveSerializer::Deserialize(SaveSerializer::Serialize(original));
    ASSERT_TRUE(read.IsReadable()) << read.error;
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
    EXPECT_NE(cards.Cards()[0], cards.Cards()[1]);
}
