// Encoding and decoding the save of a late game: nine hands of seven cards with decks of 500
// cards, full windows of latest results, the five best hands, quests, achievements and the
// statistics of every hand type.

#include <benchmark/benchmark.h>

#include <random>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/data/Base64.h"
#include "Source/data/Gzip.h"
#include "Source/formatters/SaveSerializer.h"
#include "bench/logic/AllocationCounter.h"

namespace {

// Draws from the generator in a fixed order; adding or removing a draw here changes every card and
// result made afterwards from the same seed.
std::shared_ptr<const Card> RandomCard(std::mt19937& random)
{
    // Suit numbers run from 0 to 7 and value numbers from 0 to 21.
    std::vector<Suit> suits{static_cast<Suit>(random() % 8)};
    std::vector<Value> values{static_cast<Value>(random() % 22)};
    // About one card in ten gets a second value, which may equal the first.
    if (random() % 10 == 0) values.push_back(static_cast<Value>(random() % 22));
    const auto rarity = static_cast<CardRarity>(random() % 8);
    const auto powerType = static_cast<CardPowerType>(random() % 4);
    // Cards without a power type get zero and skip the draw, so they use up one random number
    // fewer.
    const BigDecimal power = powerType == CardPowerType::None ? BigDecimal(0) : BigDecimal(BigInteger(random() % 100000), 3);
    return std::make_shared<const Card>(CardList<Suit>(std::move(suits)), CardList<Value>(std::move(values)), rarity,
                                        powerType, power);
}

std::shared_ptr<EvaluationResult> RandomResult(std::mt19937& random, const std::vector<std::shared_ptr<const Card>>& deck,
                                               double time)
{
    auto result = std::make_shared<EvaluationResult>();
    // Late-game payouts: a float-born score scaled far up, so mantissas are a few bytes long.
    result->score = BigDecimal(static_cast<double>(random() % 1000000) * 1.37) * BigDecimal(BigInteger(1), 60);
    // Gives hand types 1 to 22 and leaves out 0.
    result->handType = static_cast<HandType>(1 + random() % 22);
    result->earnedGameTime = time;
    // The result points at cards of the given deck instead of copies, so the same card is
    // reachable from several places in the store. Picks are independent, so a card can occur
    // twice.
    for (int i = 0; i < 5; ++i) result->involvedCards.Add(deck[random() % deck.size()]);
    // Runs from 1.5 to 60 in steps of 1.5.
    result->multiplier = 1.5f * static_cast<float>(1 + random() % 40);
    result->joker = DataStoreJoker{JokerType::StreakMultiplier, JokerStreakData{3, HandType::Pair}};
    return result;
}

DataStore LateGameStore()
{
    // The fixed seed yields the same store in each run, which keeps sizes and times comparable.
    std::mt19937 random(7);
    DataStore ds;
    // Drops any hands a new store starts with, so that exactly the nine built below remain.
    ds.hands.clear();
    double time = 1e6;
    for (int h = 0; h < 9; ++h) {
        auto hand = std::make_shared<DataStoreHand>();
        // Levels grow with the key, from 1 for key 0 to 30 for key 29. The card count is set
        // afterwards so that this loop cannot overwrite it.
        for (int key = 0; key < 30; ++key) hand->upgrades[static_cast<UpgradeKey>(key)] = 1 + key;
        hand->upgrades[UpgradeKey::NumCardsInHand] = 7;
        for (int c = 0; c < 500; ++c) hand->deck.push_back(RandomCard(random));
        // The clock is shared by all hands and moves 1.7 s per result: 900 results take it from
        // 1000000 to about 1001530.
        for (int r = 0; r < 100; ++r) hand->latestResults.Add(RandomResult(random, hand->deck, time += 1.7));
        hand->expeditions[0].expeditionResults = {hand->deck[0], hand->deck[1], hand->deck[2]};
        hand->joker = DataStoreJoker{JokerType::CopyHighestCard, JokerCopyHighestCardData{hand->deck[3], hand->deck[4]}};
        for (int c = 0; c < 7; ++c) hand->cards.push_back(DataStoreHandCard::Create());
        ds.hands.push_back(hand);
    }
    // Takes the last stored result of each of the first five hands, so the result lists must
    // already be filled.
    for (int i = 0; i < 5; ++i) ds.bestHands.push_back(ds.hands[i]->latestResults.latestResults.back());
    for (int i = 0; i < 7; ++i) {
        auto slot = std::make_shared<DataStoreQuestSlot>();
        slot->status = QuestSlotStatus::Claimed;
        QuestDefinition definition;
        definition.objectives = {QuestObjectiveDefinition{QuestObjectiveType::FlipHand, 250}};
        definition.reward = CurrencyAndValue{CurrencyType::Coins, BigDecimal(BigInteger(123456789), 40)};
        slot->quest = std::make_shared<Quest>(definition);
        ds.quests.push_back(slot);
    }
    // The remainders give mixed levels, including zeros that are stored as entries: key 26 gets
    // global level 1 and ascension level 1, key 25 gets 0 and 0.
    for (int key = 0; key < 133; ++key) {
        ds.globalUpgrades.upgrades[static_cast<UpgradeKey>(key)] = key % 25;
        ds.ascensionUpgrades.upgrades[static_cast<UpgradeKey>(key)] = key % 5;
    }
    for (int type = 1; type <= 44; ++type)
        ds.achievementsByObjective[static_cast<QuestObjectiveType>(type)] = DataStoreAchievementProgress{1e7f, 40};
    for (int type = 1; type <= 26; ++type)
        ds.handTypeStats[static_cast<HandType>(type)] =
            DataStoreHandTypeStats{BigDecimal(BigInteger::Parse("98765432109876543210987654321"), 50), 123456};
    for (int c = 0; c < 3; ++c) {
        ds.currencies[static_cast<CurrencyType>(c)] = BigDecimal(BigInteger::Parse("31415926535897932384626"), 200);
        ds.totalCurrencyEarnings[static_cast<CurrencyType>(c)] = BigDecimal(BigInteger::Parse("27182818284590452353"), 210);
    }
    ds.seenDialogs = {CharacterDialogKey::JokerIntro, CharacterDialogKey::FirstGoal, CharacterDialogKey::Phase3Start};
    ds.jokerShop.currentShop = {JokerType::FullCatalogJoker, JokerType::None, JokerType::CopyHighestCard};
    // Set to the time of the last result, so no result is dated after the store's own clock.
    ds.elapsedGameTime = time;
    return ds;
}

const DataStore& Store()
{
    // Built on the first call and shared by all the benchmarks below; it is const, so none of them
    // can change the input of the next.
    static const DataStore store = LateGameStore();
    return store;
}

void BM_SaveEncode(benchmark::State& state)
{
    std::size_t size = 0;
    for (auto _ : state) {
        const auto bytes = SaveSerializer::Serialize(Store());
        size = bytes.size();
        // Handing the pointer to the benchmark library keeps the compiler from dropping the
        // encoding as unused work.
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMillisecond);

void BM_SaveDecode(benchmark::State& state)
{
    // Encoded once before the loop, so only decoding is timed.
    const auto bytes = SaveSerializer::Serialize(Store());
    // Blocks freed while decoding were temporaries: the store keeps everything else it allocates.
    std::uint64_t allocations = 0;
    std::uint64_t temporaries = 0;
    for (auto _ : state) {
        const std::uint64_t allocationsBefore = AllocationCounter::Count();
        const std::uint64_t freesBefore = AllocationCounter::Frees();
        // The result lives until the end of the loop body, after the second reading of Frees.
        // Releasing the decoded store is therefore not counted among the temporaries, though it is
        // inside the timed iteration.
        SaveReadResult read = SaveSerializer::Deserialize(bytes);
        allocations += AllocationCounter::Count() - allocationsBefore;
        temporaries += AllocationCounter::Frees() - freesBefore;
        if (!read.IsReadable()) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.store);
    }
    // Turns the summed counts into averages per decode.
    const auto decodes = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["allocs"] = static_cast<double>(allocations) / decodes;
    state.counters["temporaries"] = static_cast<double>(temporaries) / decodes;
}
BENCHMARK(BM_SaveDecode)->Unit(benchmark::kMillisecond);

void BM_SaveEncodeAndDecode(benchmark::State& state)
{
    for (auto _ : state) {
        // The encoded bytes are a temporary that lasts until the full statement ends, so they
        // outlive the decoding that reads them.
        SaveReadResult read = SaveSerializer::Deserialize(SaveSerializer::Serialize(Store()));
        benchmark::DoNotOptimize(read.store);
    }
}
BENCHMARK(BM_SaveEncodeAndDecode)->Unit(benchmark::kMillisecond);

// The text forms, also written on the main thread: the cloud copy (Base64) and, in the web build,
// the preference value (Base64 of gzip).
void BM_SaveEncodeAsText(benchmark::State& state)
{
    // Argument 0 encodes the raw save, and 1 compresses it first.
    const bool compress = state.range(0) != 0;
    std::size_t size = 0;
    for (auto _ : state) {
        const auto bytes = SaveSerializer::Serialize(Store());
        // Compression has to come before Base64, which turns every 3 bytes into 4 characters;
        // fewer bytes going in means a shorter text.
        const std::string text = Base64::Encode(compress ? Gzip::Compress(bytes) : bytes);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveEncodeAsText)->Arg(0)->Arg(1)->ArgName("gzip")->Unit(benchmark::kMillisecond);

}  // namespace
