// The score tables of HandEvaluator and the scoring of a classified hand.
#include <array>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/data/DataStoreHand.h"

namespace {

// Estimated probability of each hand type in percent, by number; None and HighCard use the
// fallback.
constexpr float FALLBACK_PROBABILITY = 200.0f;
// Indexed by the HandType number, so the order must follow the enumeration. A new type needs its
// entry here too: std::array fills omitted trailing entries with 0, and the scores below divide by
// this number.
constexpr std::array<float, HAND_TYPE_MAX + 1> PROBABILITIES = {
    FALLBACK_PROBABILITY, FALLBACK_PROBABILITY,
    40.0f, 22.0f, 7.2f, 3.2f, 3.8f, 4.8f, 0.8f, 0.022f, 0.0023f,
    0.56f, 0.061f, 0.38f, 0.0148f, 0.00263f, 0.0004f, 1e-7f, 0.001f, 1e-6f, 2.4f, 0.1282f, 0.0043f,
    3.2f, 3.2f, 3.8f, 3.8f,
};

constexpr std::array<float, VALUE_MAX + 1> VALUE_SCORES = {
    1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f,
    10.0f, 15.0f, 23.0f, 34.0f, 52.0f, 78.0f, 118.0f, 178.0f, 268.0f,
};

constexpr std::array<float, SUIT_MAX + 1> SUIT_SCORES = {1.0f, 2.0f, 3.0f, 4.0f, 33.0f, 66.0f, 132.0f, 264.0f};

constexpr std::array<float, CARD_RARITY_MAX + 1> RARITY_MULTIPLIERS = {
    1.0f, 1.5f, 3.0f, 6.0f, 12.0f, 24.0f, 48.0f, 96.0f,
};

// Reads a table by enum number. A negative number becomes very large through the unsigned cast, so
// it ends at the fallback just like one past the end.
template <typename Table, typename Enum>
float Lookup(const Table& table, Enum key, float fallback)
{
    const auto number = static_cast<std::size_t>(static_cast<std::uint32_t>(key));
    return number < table.size() ? table[number] : fallback;
}

}  // namespace

float HandEvaluator::GetValueScore(Value value) { return Lookup(VALUE_SCORES, value, 0.0f); }

float HandEvaluator::GetValueScore(const Card& card)
{
    // A wildcard scores by its last value.
    return card.Value.empty() ? 0.0f : GetValueScore(card.Value.back());
}

float HandEvaluator::GetSuitScore(Suit suit) { return Lookup(SUIT_SCORES, suit, 0.0f); }

float HandEvaluator::GetSuitScore(const Card& card)
{
    // As with values, the last suit listed decides, and a card without a suit adds 0.
    return card.Suit.empty() ? 0.0f : GetSuitScore(card.Suit.back());
}

// The fallback is 1 because the result is used as a factor: an unknown rarity leaves the product
// unchanged, where 0 would wipe it out.
float HandEvaluator::GetRarityMultiplier(CardRarity rarity) { return Lookup(RARITY_MULTIPLIERS, rarity, 1.0f); }

float HandEvaluator::GetEstimatedProbability(HandType handType)
{
    return Lookup(PROBABILITIES, handType, FALLBACK_PROBABILITY);
}

// Rarer hands score higher: 200 divided by the percentage, so a Pair at 40 gives 5 and a Straight
// at 3.2 gives 62.5.
float HandEvaluator::GetBaseHandScore(HandType handType) { return (1.0f / GetEstimatedProbability(handType)) * 200.0f; }

// This is 4000 divided by the percentage, 20 times the base score: 100 for a Pair, 1250 for a
// Straight.
float HandEvaluator::GetFlatHandScore(HandType handType) { return (40.0f / GetEstimatedProbability(handType)) * 100.0f; }

float HandEvaluator::GetMultiplier(const EvaluationResult& evaluationResult)
{
    // Rarities multiply rather than add: cards at 1.5 and 3 give 4.5. With no involved cards the
    // result stays 1.
    float multiplier = 1.0f;
    for (const auto& card : evaluationResult.involvedCards)
        multiplier *= GetRarityMultiplier(card->Rarity);
    return multiplier;
}

float HandEvaluator::GetValueScore(const EvaluationResult& evaluationResult)
{
    float sum = 0.0f;
    for (const auto& card : evaluationResult.involvedCards)
        sum += GetValueScore(*card);
    return sum;
}

float HandEvaluator::GetSuitScore(const EvaluationResult& evaluationResult)
{
    float sum = 0.0f;
    for (const auto& card : evaluationResult.involvedCards)
        sum += GetSuitScore(*card);
    return sum;
}

// The hand type and the involved cards must be set before this call, since the scores are computed
// from them. With a null dataStoreHand the joker field keeps what it held.
EvaluationResult& HandEvaluator::FinalizeEvaluationResult(EvaluationResult& evaluationResult,
                                                          const DataStoreHand* dataStoreHand, double elapsedGameTime)
{
    const float multiplier = GetMultiplier(evaluationResult);
    const float flatScore = GetFlatHandScore(evaluationResult.handType);
    const float baseScore = GetBaseHandScore(evaluationResult.handType);
    const float valueScore = GetValueScore(evaluationResult);
    const float suitScore = GetSuitScore(evaluationResult);
    // The rarity multiplier scales the product but not the flat part. A Pair whose two cards have
    // value scores 1 and 1, suit scores 1 and 2 and rarity factors of 1 gives 100 + 1 * (5 * 2 *
    // 3) = 130. If the values or the suits sum to 0, the flat score alone remains.
    const float score = flatScore + multiplier * ((baseScore * valueScore) * suitScore);

    evaluationResult.multiplier = multiplier;
    evaluationResult.score = BigDecimal(static_cast<double>(score));
    evaluationResult.earnedGameTime = elapsedGameTime;
    // The joker record is a value, so this copy shares nothing with the hand's live record.
    if (dataStoreHand != nullptr)
        evaluationResult.joker = dataStoreHand->joker;
    return evaluationResult;
}
