// The card rolls of ExpeditionManager: rolling, upgrading and merging the cards expeditions hand out.
#include "Source/ExpeditionManager.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/core/Random.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/extensions/ShuffleEnumerableExtension.h"

namespace {

// Keeps insertion order, which decides how a draw maps to an entry; the weights are relative and
// need not add up to 100, because RollWeights scales the draw by their sum.
template <typename T>
using Weights = std::vector<std::pair<T, float>>;

bool Owns(UpgradeKey key) { return GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(key); }

// Both overloads must stand above RollWeights: a call with an int key finds only what is declared
// before the template. A table with another key type needs its own overload here.
std::string KeyText(CardRarity rarity) { return ToString(rarity); }
std::string KeyText(int size) { return std::to_string(size); }

// The entries in insertion order; an entry of weight 0 is never chosen.
template <typename T>
T RollWeights(const Weights<T>& weights)
{
    // The draw is scaled to the sum of the weights, then the walk stops at the first running sum
    // above it. With weights 3, 6 and 11 the total is 20; a draw of 0.4 gives r = 8, the sums run
    // 3, 9, and the second entry wins.
    float total = 0;
    for (const auto& entry : weights) total += entry.second;
    // The source reaches 1 itself; the draw must stay below the total, or the walk would find nothing.
    const float r = engine::Random::Value() * total;
    float sum = 0;
    const std::pair<T, float>* lastPositive = nullptr;
    for (const auto& entry : weights) {
        sum += entry.second;
        // The comparison is strict so that a leading entry of weight 0 is passed over even when r
        // is 0.
        if (sum > r) return entry.first;
        if (entry.second > 0) lastPositive = &entry;
    }
    // Reached with a usable table when the draw was exactly 1, as r then equals the total and no
    // sum exceeds it; the last entry with a positive weight takes that draw.
    if (lastPositive && total > 0) return lastPositive->first;
    std::string text;
    for (const auto& entry : weights) {
        if (!text.empty()) text += ", ";
        text += "[" + KeyText(entry.first) + ", " + std::to_string(entry.second) + "]";
    }
    // An empty table, or one whose weights are all 0, ends here with its entries listed in the
    // message.
    throw std::runtime_error("Invalid weight setup passed to RollWeights: {" + text + "}");
}

// Shrinks the weight of the poorest outcome in all three tables, which raises the share of every
// other entry. Level 5 gives 50 percent, so the factor is 1 / 1.5 = 0.667 and a weight of 67 falls
// to about 44.7; level 0 leaves it at 67.
float GetWeightReductionForBadResult()
{
    const int level = GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::GoodCardExpeditionBonus);
    const float percent = ExpeditionManager::GetGoodCardBonusPercentForLevel(level);
    return 1.0f / ((percent + 100.0f) / 100.0f);
}

Weights<CardRarity> GetRarityWeights()
{
    Weights<CardRarity> weights = {
        {CardRarity::Legendary, 3.0f}, {CardRarity::Epic, 6.0f},   {CardRarity::Rare, 11.0f},
        {CardRarity::Uncommon, 13.0f}, {CardRarity::None, 67.0f * GetWeightReductionForBadResult()},
    };
    // Each unlock adds its own weight on top of a base that sums to 100 without a bonus. With all
    // three owned the total is 101.6, so Legendary's share slips from 3 to about 2.95 percent.
    if (Owns(UpgradeKey::UnlockRarityEternal)) weights.emplace_back(CardRarity::Eternal, 0.1f);
    if (Owns(UpgradeKey::UnlockRarityRelic)) weights.emplace_back(CardRarity::Relic, 0.5f);
    if (Owns(UpgradeKey::UnlockRarityMythic)) weights.emplace_back(CardRarity::Mythic, 1.0f);
    return weights;
}

Weights<int> GetValueRangeSizeWeights()
{
    Weights<int> weights = {{13, 3.0f}, {8, 6.0f}, {4, 11.0f}, {2, 13.0f}, {1, 67.0f * GetWeightReductionForBadResult()}};
    if (Owns(UpgradeKey::UnlockValuesSet1)) weights.emplace_back(16, 1.0f);
    if (Owns(UpgradeKey::UnlockValuesSet2)) weights.emplace_back(18, 0.5f);
    if (Owns(UpgradeKey::UnlockValuesSet3)) weights.emplace_back(22, 0.1f);
    return weights;
}

Weights<int> GetSuitRangeSizeWeights()
{
    return {{4, 3.0f}, {3, 6.0f}, {2, 11.0f}, {1, 80.0f * GetWeightReductionForBadResult()}};
}

// Tested from the top down, so the highest unlock owned sets the ceiling even if the ones below it
// are not owned.
Suit GetHighestSuit()
{
    if (Owns(UpgradeKey::UnlockSuitSwords)) return Suit::Sword;
    if (Owns(UpgradeKey::UnlockSuitCoins)) return Suit::Coin;
    if (Owns(UpgradeKey::UnlockSuitCups)) return Suit::Cup;
    if (Owns(UpgradeKey::UnlockSuitBatons)) return Suit::Baton;
    return Suit::Spade;
}

// The ceiling for merging only. Rolls check each rarity unlock by itself, so with Eternal alone
// owned a merge can step to a rarity below it that a roll would not give.
CardRarity GetMaxAllowedRarity()
{
    if (Owns(UpgradeKey::UnlockRarityEternal)) return CardRarity::Eternal;
    if (Owns(UpgradeKey::UnlockRarityRelic)) return CardRarity::Relic;
    if (Owns(UpgradeKey::UnlockRarityMythic)) return CardRarity::Mythic;
    return CardRarity::Legendary;
}

// Steps by enumerator number and stops at the highest unlocked suit, which therefore has no
// successor but itself.
Suit NextSuit(Suit suit) { return static_cast<Suit>(std::min(static_cast<int>(suit) + 1, static_cast<int>(GetHighestSuit()))); }

// Ascending, and never wider than the highest value's number.
std::vector<int> GetAllowedValueRangeSizes()
{
    std::vector<int> sizes = {1, 2, 4, 8, 13};
    if (Owns(UpgradeKey::UnlockValuesSet1)) sizes.push_back(16);
    if (Owns(UpgradeKey::UnlockValuesSet2)) sizes.push_back(18);
    if (Owns(UpgradeKey::UnlockValuesSet3)) sizes.push_back(22);
    std::sort(sizes.begin(), sizes.end());
    const int maxValue = static_cast<int>(ExpeditionManager::GetMaxValue());
    std::erase_if(sizes, [maxValue](int size) { return size > maxValue; });
    return sizes;
}

// Takes the first larger entry and so relies on the ascending order of the list. With 8 on the
// list, 4 steps to 8 and so does 5; a size with nothing larger stays as it is.
int GetNextValueRangeSize(int size)
{
    for (int allowed : GetAllowedValueRangeSizes())
        if (allowed > size) return allowed;
    return size;
}

// Shuffles every suit numbered from Club to the current ceiling and keeps the first few, so the
// suits of a card are distinct. The final sort only puts the chosen ones in enumerator order.
std::vector<Suit> RollSuit()
{
    const int count = RollWeights(GetSuitRangeSizeWeights());
    std::vector<Suit> all;
    for (int suit = static_cast<int>(Suit::Club); suit <= static_cast<int>(GetHighestSuit()); ++suit)
        all.push_back(static_cast<Suit>(suit));
    std::vector<Suit> suits = ShuffleEnumerableExtension::Shuffled(all);
    // The minimum stops resize from growing the list, which would pad it with default suits.
    suits.resize(std::min(suits.size(), static_cast<std::size_t>(count)));
    std::sort(suits.begin(), suits.end());
    return suits;
}

// A start drawn below bound - size, so a range narrower than the top value never reaches it.
std::vector<Value> RollValue()
{
    const int size = RollWeights(GetValueRangeSizeWeights());
    const int maxValue = static_cast<int>(ExpeditionManager::GetMaxValue());
    // Raising the top value to at least size keeps the bound from going negative; a range as wide
    // as the top value's number, or wider, gets a bound of 0.
    const int start = engine::Random::Range(std::max(maxValue, size) - size);
    std::vector<Value> values;
    for (int v = start; v < start + size; ++v) values.push_back(static_cast<Value>(v));
    return values;
}

CardPowerType RollCardPowerType() { return static_cast<CardPowerType>(1 + engine::Random::Range(3)); }

int HighestValue(const Card& card)
{
    int highest = 0;
    for (Value value : card.Value) highest = std::max(highest, static_cast<int>(value));
    return highest;
}

}  // namespace

float ExpeditionManager::GetGoodCardBonusPercentForLevel(int level)
{
    return static_cast<float>(GOOD_CARD_PERCENT_PER_LEVEL) * static_cast<float>(level);
}

// The order of the tests matters: with the first set asked first, a player owning all three would
// be held at its lower ceiling.
Value ExpeditionManager::GetMaxValue()
{
    if (Owns(UpgradeKey::UnlockValuesSet3)) return Value::QuestionMark;
    if (Owns(UpgradeKey::UnlockValuesSet2)) return Value::P;
    if (Owns(UpgradeKey::UnlockValuesSet1)) return Value::d;
    return Value::Ace;
}

// Draws into locals to fix the order rarity, suits, values. As constructor arguments the calls
// would run in an unspecified order, and the same random sequence could give different cards.
ExpeditionManager::CardPtr ExpeditionManager::RollCard()
{
    const CardRarity rarity = RollWeights(GetRarityWeights());
    std::vector<Suit> suits = RollSuit();
    std::vector<Value> values = RollValue();
    return std::make_shared<const Card>(CardList<Suit>(std::move(suits)), CardList<Value>(std::move(values)), rarity);
}

ExpeditionManager::CardPtr ExpeditionManager::UpgradeCard(const CardPtr& card)
{
    if (!card) return nullptr;
    // A card with no power type, or with a power of 0 or less, has nothing to multiply, so it
    // receives a fresh type and a whole-number power instead. Suits, values and rarity are carried
    // over in both branches.
    if (card->CardPowerType == CardPowerType::None || !(card->CardPower > BigDecimal(0))) {
        const CardPowerType type = RollCardPowerType();
        const int power = engine::Random::Range(1, 21);
        return std::make_shared<const Card>(card->Suit, card->Value, card->Rarity, type, BigDecimal(power));
    }
    // A power of 10 ends up between 15 and 25; the type stays the same.
    const float m = engine::Random::Range(1.5f, 2.5f);
    return std::make_shared<const Card>(card->Suit, card->Value, card->Rarity, card->CardPowerType,
                                        card->CardPower * BigDecimal(static_cast<double>(m)));
}

ExpeditionManager::CardPtr ExpeditionManager::MergeCards(const std::vector<CardPtr>& inputs)
{
    std::vector<const Card*> cards;
    for (const CardPtr& input : inputs)
        if (input) cards.push_back(input.get());
    // Null inputs were dropped above, so a list of nothing but nulls also ends in a roll.
    if (cards.empty()) return RollCard();

    // A maximum held by more than one input steps the merged card up.
    const auto stepUpWhenShared = [&cards](auto measure, auto include) {
        int best = 0;
        int holders = 0;
        bool any = false;
        for (const Card* card : cards) {
            if (!include(*card)) continue;
            const int value = measure(*card);
            // A new best restarts the count at 1, so only holders of the final maximum count: 2,
            // 4, 4 gives 4 with two holders, while 4, 2, 2 gives 4 with one. The any flag lets the
            // first included card set the best even when it measures 0.
            if (!any || value > best) {
                best = value;
                holders = 1;
                any = true;
            } else if (value == best) {
                ++holders;
            }
        }
        return std::pair<int, bool>(best, holders > 1);
    };
    const auto always = [](const Card&) { return true; };

    const auto [rarity, rarityShared] = stepUpWhenShared([](const Card& c) { return static_cast<int>(c.Rarity); }, always);
    // Two inputs at the top rarity raise it by one number; one at the top and one below leave it.
    // The clamp also lowers an input rarity that lies above the present ceiling.
    const int mergedRarity = std::clamp(rarity + (rarityShared ? 1 : 0), 0, static_cast<int>(GetMaxAllowedRarity()));

    const auto [size, sizeShared] = stepUpWhenShared([](const Card& c) { return static_cast<int>(c.Value.size()); }, always);
    const int mergedSize = sizeShared ? GetNextValueRangeSize(size) : size;

    // Cards without values are left out because HighestValue returns 0 for them, which would tie
    // with a real value numbered 0.
    const auto [top, topShared] =
        stepUpWhenShared([](const Card& c) { return HighestValue(c); }, [](const Card& c) { return !c.Value.empty(); });
    const int mergedTop = std::min(top + (topShared ? 1 : 0), static_cast<int>(GetMaxValue()));
    std::vector<Value> values;
    // The range is built downward from the top: top 9 and size 4 give 6 to 9. Near the bottom it
    // is cut short, so top 2 and size 4 give just 0 to 2.
    for (int v = std::max(0, mergedTop - mergedSize + 1); v <= mergedTop; ++v) values.push_back(static_cast<Value>(v));

    const auto [suitCount, suitCountShared] =
        stepUpWhenShared([](const Card& c) { return static_cast<int>(c.Suit.size()); }, always);
    const int mergedSuitCount = std::clamp(suitCount + (suitCountShared ? 1 : 0), 1, 4);

    // Candidates: every suit of the inputs in order of first appearance, then the next suit up of
    // each suit that two or more inputs share.
    std::vector<Suit> candidates;
    // Runs parallel to candidates and counts input cards, not occurrences; seen keeps a suit
    // repeated within one card from counting twice.
    std::vector<int> holders;
    for (const Card* card : cards) {
        std::vector<Suit> seen;
        for (Suit suit : card->Suit) {
            if (std::find(seen.begin(), seen.end(), suit) != seen.end()) continue;
            seen.push_back(suit);
            const auto it = std::find(candidates.begin(), candidates.end(), suit);
            if (it == candidates.end()) {
                candidates.push_back(suit);
                holders.push_back(1);
            } else {
                ++holders[static_cast<std::size_t>(it - candidates.begin())];
            }
        }
    }
    // Fixed before promotion starts, since promoted suits are appended without a holders entry and
    // must not be promoted again.
    const std::size_t distinct = candidates.size();
    for (std::size_t i = 0; i < distinct; ++i) {
        if (holders[i] < 2) continue;
        const Suit promoted = NextSuit(candidates[i]);
        if (std::find(candidates.begin(), candidates.end(), promoted) == candidates.end()) candidates.push_back(promoted);
    }
    // Descending order makes the cut drop the lowest suits. Two inputs that each hold only suit 2
    // give a count of 2 and, if suit 3 is unlocked, the candidates 2 and 3, both kept.
    std::sort(candidates.begin(), candidates.end(), std::greater<>());
    candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(mergedSuitCount)));
    std::sort(candidates.begin(), candidates.end());

    CardPowerType powerType = CardPowerType::None;
    BigDecimal power;
    for (const Card* card : cards) {
        // The first type other than None in input order wins, but the powers of all inputs are
        // added whatever their type: None with 0, then one type with 5 and another with 7, gives
        // the first of those types with 12.
        if (powerType == CardPowerType::None) powerType = card->CardPowerType;
        power += card->CardPower;
    }
    return std::make_shared<const Card>(CardList<Suit>(std::move(candidates)), CardList<Value>(std::move(values)),
                                        static_cast<CardRarity>(mergedRarity), powerType, std::move(power));
}
