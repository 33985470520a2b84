// Hand evaluation on random 7-card draws: the classification ladder alone, and evaluation with
// scoring, from the initial deck and from a fully unlocked deck where a quarter of the cards are
// wildcards. Each reports hands per second and heap allocations per hand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/data/DataStoreAscensionUpgrades.h"
#include "bench/logic/AllocationCounter.h"

namespace {

using Cards = std::vector<std::shared_ptr<const Card>>;

constexpr int HAND_SIZE = 7;
// Hands are drawn ahead of time so that shuffling stays out of the timed loops, which cycle
// through this many.
constexpr int HAND_COUNT = 4096;

const UpgradeKey ALL_UNLOCKS[] = {
    UpgradeKey::UnlockSuitBatons,     UpgradeKey::UnlockSuitCups,         UpgradeKey::UnlockSuitCoins,
    UpgradeKey::UnlockSuitSwords,     UpgradeKey::UnlockValuesSet1,       UpgradeKey::UnlockValuesSet2,
    UpgradeKey::UnlockValuesSet3,     UpgradeKey::UnlockStraight6,        UpgradeKey::UnlockStraight7,
    UpgradeKey::UnlockFlush6,         UpgradeKey::UnlockFlush7,           UpgradeKey::UnlockFiveOfAKind,
    UpgradeKey::UnlockSixOfAKind,     UpgradeKey::UnlockSevenOfAKind,     UpgradeKey::UnlockStraightFlush6,
    UpgradeKey::UnlockStraightFlush7, UpgradeKey::UnlockThreePairs,       UpgradeKey::UnlockTwoThreeOfAKinds,
    UpgradeKey::UnlockFullerHouse,
};

const DataStoreAscensionUpgrades& NoUnlocks()
{
    // A local static is built on the first call and lives until the program ends, so the returned
    // reference, and the pointers taken from it below, stay valid.
    static const DataStoreAscensionUpgrades none;
    return none;
}

const DataStoreAscensionUpgrades& AllUnlocks()
{
    static const DataStoreAscensionUpgrades all = [] {
        DataStoreAscensionUpgrades upgrades;
        // Each unlock is added once, at level 1.
        for (UpgradeKey key : ALL_UNLOCKS)
            upgrades.AddUpgrade(key, 1);
        return upgrades;
    }();
    return all;
}

// The unlocked deck with every fourth card turned into a wildcard of two to four neighbouring
// values, half of them also of a second suit.
Cards WildDeck(std::mt19937& random)
{
    Cards deck = Card::GetInitialDeck(&AllUnlocks());
    for (std::size_t i = 0; i < deck.size(); i += 4) {
        // The card's first value is the low end of the new range.
        const int first = static_cast<int>(deck[i]->Value[0]);
        std::vector<Value> values;
        // The remainder is 0 to 2, so the width is 2 to 4.
        const int width = 2 + static_cast<int>(random() % 3);
        // Clamping keeps the cast within the known values. With first one below VALUE_MAX and a
        // width of 3, the list is first, VALUE_MAX, VALUE_MAX.
        for (int k = 0; k < width; ++k)
            values.push_back(static_cast<Value>(std::min(VALUE_MAX, first + k)));
        std::vector<Suit> suits = deck[i]->Suit.Items();
        // The extra suit comes from suit numbers 4 to 7, and the card's own suits stay in front of
        // it.
        if (random() % 2 == 0)
            suits.push_back(static_cast<Suit>(4 + random() % 4));
        // The slot gets a new card because the cards are const and shared; the old one is not
        // modified.
        deck[i] = std::make_shared<const Card>(CardList<Suit>(suits), CardList<Value>(values));
    }
    return deck;
}

// Draws without replacement, as a flip does from a shuffled deck.
std::vector<Cards> Draws(const Cards& deck, std::mt19937& random)
{
    std::vector<Cards> hands;
    hands.reserve(HAND_COUNT);
    // Works on a copy that stays shuffled from one hand to the next. Each shuffle is uniform
    // whatever order it starts from, so the deck need not be restored.
    Cards shuffled = deck;
    for (int i = 0; i < HAND_COUNT; ++i) {
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        // Taking the front of a shuffled deck cannot pick the same entry twice. The deck must hold
        // at least HAND_SIZE cards, or the end iterator would run past it. Only pointers are
        // copied, so hands share their cards.
        hands.emplace_back(shuffled.begin(), shuffled.begin() + HAND_SIZE);
    }
    return hands;
}

const std::vector<Cards>& PlainHands()
{
    // The fixed seed and the single build give all benchmarks on the initial deck the same hands,
    // so their results can be compared.
    static const std::vector<Cards> hands = [] {
        std::mt19937 random(7);
        return Draws(Card::GetInitialDeck(nullptr), random);
    }();
    return hands;
}

const std::vector<Cards>& WildHands()
{
    static const std::vector<Cards> hands = [] {
        std::mt19937 random(11);
        // One generator serves both steps: the deck is finished before Draws starts shuffling, so
        // the sequence of random numbers is fixed.
        return Draws(WildDeck(random), random);
    }();
    return hands;
}

void ReportPerHand(benchmark::State& state, std::uint64_t allocationsBefore)
{
    // One iteration handles one hand, so the iteration count is also the hand count.
    const auto hands = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/hand"] = static_cast<double>(AllocationCounter::Count() - allocationsBefore) / hands;
}

void Classify(benchmark::State& state, const std::vector<Cards>& hands, const DataStoreAscensionUpgrades& unlocks)
{
    // The rules are built once, outside the loop, so their cost is in neither the time nor the
    // allocation count.
    const HandEvaluatorRules rules = HandEvaluatorRules::FromUpgrades(&unlocks, {});
    std::size_t next = 0;
    // Read last before the loop. The hands were built when the caller evaluated the arguments, so
    // their allocations fall before this reading.
    const std::uint64_t allocations = AllocationCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(HandEvaluator::Classify(hands[next], rules));
        // Wraps to the first hand after the last, so any number of iterations stays in range.
        next = (next + 1) % hands.size();
    }
    ReportPerHand(state, allocations);
}

void EvaluateAndScore(benchmark::State& state, const std::vector<Cards>& hands,
                      const DataStoreAscensionUpgrades& unlocks)
{
    std::size_t next = 0;
    const std::uint64_t allocations = AllocationCounter::Count();
    for (auto _ : state) {
        // Takes the unlocks instead of prepared rules, so whatever the evaluator derives from them
        // is part of each measured call.
        benchmark::DoNotOptimize(HandEvaluator::EvaluateHand(hands[next], nullptr, {}, &unlocks, 0.0));
        next = (next + 1) % hands.size();
    }
    ReportPerHand(state, allocations);
}

void BM_ClassifyInitialDeck(benchmark::State& state) { Classify(state, PlainHands(), NoUnlocks()); }
// Uses the same hands as BM_ClassifyInitialDeck, so a difference between the two comes from the
// unlocks alone.
void BM_ClassifyInitialDeckAllTypes(benchmark::State& state) { Classify(state, PlainHands(), AllUnlocks()); }
void BM_ClassifyWildcardDeck(benchmark::State& state) { Classify(state, WildHands(), AllUnlocks()); }
void BM_EvaluateAndScoreInitialDeck(benchmark::State& state) { EvaluateAndScore(state, PlainHands(), NoUnlocks()); }
void BM_EvaluateAndScoreWildcardDeck(benchmark::State& state) { EvaluateAndScore(state, WildHands(), AllUnlocks()); }

}  // namespace

BENCHMARK(BM_ClassifyInitialDeck);
BENCHMARK(BM_ClassifyInitialDeckAllTypes);
BENCHMARK(BM_ClassifyWildcardDeck);
BENCHMARK(BM_EvaluateAndScoreInitialDeck);
BENCHMARK(BM_EvaluateAndScoreWildcardDeck);
