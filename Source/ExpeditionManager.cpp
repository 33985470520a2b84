/*
 * Holds the rules of expeditions: what they cost, which cards they offer and how a claim changes
 * the deck. MaybeBeginExpedition takes the payment and fixes the offer at once, with fresh rolls
 * for Explore and a shuffled part of the deck for the other kinds. ClaimExpeditionResult later
 * validates the picks, reports quest progress, changes the deck, raises the price counter and
 * empties the offer, in that order. Rolling, upgrading and merging build new cards and leave
 * existing ones as they are, since decks and offers share them by pointer. Upgrade levels are read
 * from the global store at each call, so an unlock counts from the next roll or price.
 */
#include "Source/ExpeditionManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/core/Random.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/extensions/ShuffleEnumerableExtension.h"
#include "Source/quests/QuestManager.h"
#include "Source/upgrades/IrrelevantExpeditionResult.h"
#include "Source/upgrades/UpgradeExpeditionResult.h"

namespace {

using CardPtr = ExpeditionManager::CardPtr;
using Q = QuestObjectiveType;

int GlobalLevel(UpgradeKey key) { return GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(key); }
int AscensionLevel(UpgradeKey key) { return GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(key); }
int RuneLevel(UpgradeKey key) { return GlobalDataStore::ds.runeUpgrades.GetUpgradeLevel(key); }

// Returns a reference so the claim can increment the very counter that GetExpeditionCost reads for
// the same kind. Explore uses the discover counter through the default branch.
int& ClaimCounter(DataStoreHand& hand, ExpeditionType type)
{
    switch (type) {
    case ExpeditionType::Destroy: return hand.numDestroyExpeditions;
    case ExpeditionType::Merge: return hand.numMergeExpeditions;
    case ExpeditionType::Upgrade: return hand.numUpgradeExpeditions;
    default: return hand.numDiscoverExpeditions;
    }
}

// Removes the first card of the deck equal in content to card; false when there is none.
bool RemoveFirstEqual(std::vector<CardPtr>& deck, const Card& card)
{
    // Compares contents, not pointers, so a pick still matches when deck and offer hold separate
    // but equal objects. Null entries are skipped.
    const auto it = std::find_if(deck.begin(), deck.end(), [&card](const CardPtr& c) { return c && *c == card; });
    if (it == deck.end()) return false;
    deck.erase(it);
    return true;
}

// Whether every pick can be matched to its own entry of pool, by content.
bool AllFound(std::vector<CardPtr> pool, const std::vector<CardPtr>& picks)
{
    // The pool is a private copy and each match is taken out of it, so equal picks need equally
    // many entries. With pool {A, B} and picks {A, A}, the first A is removed, the second finds
    // nothing and the answer is false. Picks must not be null here.
    for (const CardPtr& pick : picks)
        if (!RemoveFirstEqual(pool, *pick)) return false;
    return true;
}

// Gathers the checks that must pass before a claim changes anything, so a refusal leaves deck,
// counters and offer untouched. The null check has to precede the matching, which dereferences the
// picks.
bool IsClaimable(const DataStoreExpedition& expedition, const DataStoreHand& hand,
                 const std::vector<CardPtr>& selectedCards, const CardUpgradeMap& upgrades)
{
    if (expedition.GetState() != ExpeditionState::CompletedAndAwaitingClaim) return false;
    if (std::any_of(selectedCards.begin(), selectedCards.end(), [](const CardPtr& c) { return !c; })) return false;
    // Choosing nothing is accepted for each kind, Merge included, even though its minimum is
    // higher.
    if (selectedCards.empty()) return true;
    const int offered = static_cast<int>(expedition.expeditionResults.size());
    const int picked = static_cast<int>(selectedCards.size());
    // Both limits are capped by the size of the offer, so a small offer can still be claimed. When
    // the offer is empty both are 0, and a non-empty selection is refused.
    if (picked < std::min(ExpeditionManager::GetExpeditionSelectionMin(expedition.type), offered) ||
        picked > std::min(ExpeditionManager::GetExpeditionSelectionMax(expedition.type), offered))
        return false;
    if (!AllFound(expedition.expeditionResults, selectedCards)) return false;
    // Explore cards are new and not in the deck yet. For the other kinds the picks must also still
    // be in the deck, because the claim removes them from it.
    if (expedition.type == ExpeditionType::Explore) return true;
    if (!AllFound(hand.deck, selectedCards)) return false;
    if (expedition.type != ExpeditionType::Upgrade) return true;
    // An upgrade pick without a replacement would put a null card into the deck.
    return std::all_of(selectedCards.begin(), selectedCards.end(),
                       [&upgrades](const CardPtr& c) { return upgrades.Find(c) != nullptr; });
}

void Report(Q type, float amount) { QuestManager::AddObjectiveProgress(type, amount); }

// Counts the cards offered, whether picked or not. One card can advance several objectives: a Rare
// card with two values and three suits reports the rarity, the value and the suit objective.
// Mythic, Relic and Eternal cards report no rarity.
void ReportDiscoveries(const std::vector<CardPtr>& offer)
{
    for (const CardPtr& card : offer) {
        if (!card) continue;
        switch (card->Rarity) {
        case CardRarity::Uncommon: Report(Q::DiscoverUncommonCard, 1); break;
        case CardRarity::Rare: Report(Q::DiscoverRareCard, 1); break;
        case CardRarity::Epic: Report(Q::DiscoverEpicCard, 1); break;
        case CardRarity::Legendary: Report(Q::DiscoverLegendaryCard, 1); break;
        default: break;
        }
        if (card->Value.size() > 1) Report(Q::DiscoverWildcardValueCard, 1);
        if (card->Suit.size() > 1) Report(Q::DiscoverWildcardValueSuit, 1);
    }
}

// Needs non-null picks. The three parts below look for what the picks have in common, much as
// MergeCards does to decide its step-ups.
void ReportMerge(const std::vector<CardPtr>& picks)
{
    Report(Q::MergeCards, 1);
    const std::pair<CardRarity, Q> rarities[] = {
        {CardRarity::Uncommon, Q::MergeUncommonCards}, {CardRarity::Rare, Q::MergeRareCards},
        {CardRarity::Epic, Q::MergeEpicCards},         {CardRarity::Legendary, Q::MergeLegendaryCards},
        {CardRarity::Mythic, Q::MergeMythicCards},     {CardRarity::Relic, Q::MergeRelicCards},
    };
    for (const auto& [rarity, objective] : rarities) {
        const auto count = std::count_if(picks.begin(), picks.end(), [r = rarity](const CardPtr& c) { return c->Rarity == r; });
        // A pair is enough, and three cards of one rarity still report once. Two different pairs
        // report one objective each.
        if (count >= 2) Report(objective, 1);
    }

    // Starts below 0 so that a top value numbered 0 still registers. With tops 9, 12 and 12, the
    // 12 resets the holders to 1 and the second 12 makes them 2, so the objective is reported.
    int highest = -1;
    int holders = 0;
    for (const CardPtr& card : picks) {
        if (card->Value.empty()) continue;
        const int top = static_cast<int>(*std::max_element(card->Value.begin(), card->Value.end()));
        if (top > highest) {
            highest = top;
            holders = 1;
        } else if (top == highest) {
            ++holders;
        }
    }
    if (holders > 1) Report(Q::MergeHighestValueUpgraded, 1);

    std::vector<std::pair<Suit, int>> suitHolders;
    for (const CardPtr& card : picks) {
        // Remembers the suits of the current card, so a suit listed twice on one card counts as
        // one holder and cannot pass for a suit shared by two cards.
        std::vector<Suit> seen;
        for (Suit suit : card->Suit) {
            if (std::find(seen.begin(), seen.end(), suit) != seen.end()) continue;
            seen.push_back(suit);
            const auto it = std::find_if(suitHolders.begin(), suitHolders.end(), [suit](const auto& e) { return e.first == suit; });
            if (it == suitHolders.end())
                suitHolders.emplace_back(suit, 1);
            else
                ++it->second;
        }
    }
    if (std::any_of(suitHolders.begin(), suitHolders.end(), [](const auto& e) { return e.second > 1; }))
        Report(Q::MergeSuitPromoted, 1);
}

// Reported while the kind and the offer are still intact.
void ReportClaimObjectives(const DataStoreExpedition& expedition, const std::vector<CardPtr>& picks)
{
    const float picked = static_cast<float>(picks.size());
    Report(Q::CompleteAnyExpedition, 1);
    // Upgrade has no objective of its own and reports only the general completion above.
    switch (expedition.type) {
    case ExpeditionType::Explore:
        Report(Q::AddCardToDeck, picked);
        Report(Q::CompleteExplorationExpedition, 1);
        Report(Q::DiscoverCard, static_cast<float>(expedition.expeditionResults.size()));
        ReportDiscoveries(expedition.expeditionResults);
        break;
    case ExpeditionType::Destroy:
        Report(Q::RemoveCardFromDeck, picked);
        Report(Q::CompleteDestructionExpedition, 1);
        break;
    case ExpeditionType::Merge:
        Report(Q::CompleteMergeExpedition, 1);
        // Declining a merge still completes the expedition, but no cards were merged, so the merge
        // objectives are left out.
        if (!picks.empty()) ReportMerge(picks);
        break;
    default: break;
    }
}

// The first count cards of a shuffle of the deck; the deck keeps its order.
std::vector<CardPtr> ShuffledTake(const std::vector<CardPtr>& deck, int count)
{
    std::vector<CardPtr> cards = ShuffleEnumerableExtension::Shuffled(deck);
    // Only ever shrinks the list: a deck of 2 asked for 3 gives 2 cards, and a negative count
    // gives none. Growing it would fill the offer with null cards.
    cards.resize(std::min(cards.size(), static_cast<std::size_t>(std::max(0, count))));
    return cards;
}

}  // namespace

DataStoreExpedition& ExpeditionManager::GetExpedition(DataStoreHand& hand)
{
    // A hand without a record gets a default one on first access, so callers can rely on the
    // reference. Only the front entry is used.
    if (hand.expeditions.empty()) hand.expeditions.emplace_back();
    return hand.expeditions.front();
}

float ExpeditionManager::GetBaseCostMultiplier(int upgradeLevel)
{
    // Each level multiplies the base price by 1000, so level 2 gives 1,000,000. Levels of 0 or
    // below leave the price as it is.
    if (upgradeLevel <= 0) return 1.0f;
    return std::pow(1000.0f, static_cast<float>(upgradeLevel));
}

// The price grows with the number of claims of that kind that had picks, not with the number of
// begins. Destroy at level 0 costs 500,000 coins first, then 1,000,000, then 2,000,000.
CurrencyAndValue ExpeditionManager::GetExpeditionCost(const DataStoreHand& hand, ExpeditionType expeditionType)
{
    // Base prices are float products (500,000 × 1000² is 499,999,997,952), taken into the decimal
    // type through double. A counter below 0 (only a damaged save holds one) prices as 0, so no
    // price falls below the first one.
    const auto coins = [](float base, float growth, int n) {
        return CurrencyAndValue{CurrencyType::Coins, BigDecimal(static_cast<double>(base)) *
                                                         BigDecimal::Pow(static_cast<double>(growth), std::max(n, 0))};
    };
    switch (expeditionType) {
    case ExpeditionType::Explore:
        return coins(40000.0f * GetBaseCostMultiplier(AscensionLevel(UpgradeKey::ExploreExpeditionCardChoices)), 1.6f,
                     hand.numDiscoverExpeditions);
    case ExpeditionType::Destroy:
        return coins(500000.0f * GetBaseCostMultiplier(AscensionLevel(UpgradeKey::DestroyExpeditionCardChoices)), 2.0f,
                     hand.numDestroyExpeditions);
    case ExpeditionType::Merge: return coins(50000000.0f, 2.5f, hand.numMergeExpeditions);
    case ExpeditionType::Upgrade:
        // Runes rise by 2 per claim instead of multiplying: 1, 3, 5, and 7 after three claims. The
        // counter is widened to 64 bits before doubling, so a large one cannot overflow an int.
        return CurrencyAndValue{CurrencyType::Runes,
                                BigDecimal(2 * static_cast<std::int64_t>(std::max(hand.numUpgradeExpeditions, 0)) + 1)};
    }
    return coins(40000.0f, 1.6f, hand.numDiscoverExpeditions);
}

int ExpeditionManager::GetExpeditionSelectionMin(ExpeditionType type)
{
    // For Merge this equals the maximum, so a merge takes a fixed number of cards unless the offer
    // is smaller.
    return type == ExpeditionType::Merge ? MERGE_SELECTION : BASE_SELECTION;
}

int ExpeditionManager::GetExpeditionSelectionMax(ExpeditionType type)
{
    // Level 0 allows one pick and each level adds one, up to the cap. Upgrade reads its level from
    // the rune upgrades, Explore and Destroy from the ascension ones.
    const auto choices = [](int level) { return std::min(level + 1, MAX_ASCENSION_SELECTION); };
    switch (type) {
    case ExpeditionType::Merge: return MERGE_SELECTION;
    case ExpeditionType::Explore: return choices(AscensionLevel(UpgradeKey::ExploreExpeditionCardChoices));
    case ExpeditionType::Destroy: return choices(AscensionLevel(UpgradeKey::DestroyExpeditionCardChoices));
    case ExpeditionType::Upgrade: return choices(RuneLevel(UpgradeKey::UpgradeExpeditionCardChoices));
    }
    return BASE_SELECTION;
}

// The checks run from free to costly: state, then deck size, then payment. Payment is last, so no
// refusal can follow it and no refund is needed.
ExpeditionBeginResult ExpeditionManager::MaybeBeginExpedition(DataStoreHand& hand, ExpeditionType type)
{
    // Beginning again would drop the running expedition or its unclaimed offer after paying anew.
    if (GetExpedition(hand).GetState() != ExpeditionState::Ready) return ExpeditionBeginResult::FailedNotReady;
    // The deck must hold more cards than the constant; exactly that many is still refused. Explore
    // and Upgrade have no such limit.
    if ((type == ExpeditionType::Destroy || type == ExpeditionType::Merge) &&
        hand.deck.size() <= static_cast<std::size_t>(REQUIRED_CARDS_FOR_MERGE_OR_DESTROY))
        return ExpeditionBeginResult::FailedTooFewCards;
    // Tests and takes the price in one call. Below this point the begin can no longer be refused.
    if (!CurrencyManager::Get().MaybeSubtractCurrency(GetExpeditionCost(hand, type)))
        return ExpeditionBeginResult::FailedTooPoor;

    DataStoreExpedition& expedition = GetExpedition(hand);
    expedition.type = type;
    expedition.expeditionStartGameTime = GlobalDataStore::ds.elapsedGameTime;
    expedition.expeditionResults = {};
    // The offer is drawn now and stored, so it stays the same until the claim. At level 0,
    // Explore, Destroy and Upgrade offer two cards and Merge three. Cards drawn from the deck also
    // stay in the deck meanwhile; the claim is what removes them.
    switch (type) {
    case ExpeditionType::Explore:
        for (int i = 0; i < 2 + GlobalLevel(UpgradeKey::DiscoverExpeditionExtraCards); ++i)
            expedition.expeditionResults.push_back(RollCard());
        break;
    case ExpeditionType::Destroy:
        expedition.expeditionResults = ShuffledTake(hand.deck, 2 + GlobalLevel(UpgradeKey::DestroyExpeditionExtraCards));
        break;
    case ExpeditionType::Merge:
        expedition.expeditionResults = ShuffledTake(hand.deck, 3 + GlobalLevel(UpgradeKey::MergeExpeditionExtraCards));
        break;
    case ExpeditionType::Upgrade:
        expedition.expeditionResults = ShuffledTake(hand.deck, 2 + RuneLevel(UpgradeKey::UpgradeExpeditionExtraCards));
        break;
    }
    return ExpeditionBeginResult::Success;
}

CardUpgradeMap ExpeditionManager::GetUpgradesForExpedition(const DataStoreExpedition& expedition,
                                                           const std::vector<CardPtr>& selectedCards)
{
    CardUpgradeMap upgrades;
    if (expedition.type != ExpeditionType::Upgrade) return upgrades;
    // Upgrading is random, so each pick is rolled here and stored beside its original. Rolling
    // again later would give a different card from the one put into the deck.
    for (const CardPtr& card : selectedCards) upgrades.Add(card, UpgradeCard(card));
    return upgrades;
}

std::shared_ptr<IExpeditionResult> ExpeditionManager::ClaimExpeditionResult(DataStoreHand& hand,
                                                                            const std::vector<CardPtr>& selectedCards)
{
    DataStoreExpedition& expedition = GetExpedition(hand);
    return ClaimExpeditionResult(expedition, hand, selectedCards, GetUpgradesForExpedition(expedition, selectedCards));
}

// Works on the given expedition and upgrades, so the caller decides the rolls. Returns null when
// the claim is refused and a non-null result otherwise, also when nothing was picked.
std::shared_ptr<IExpeditionResult> ExpeditionManager::ClaimExpeditionResult(DataStoreExpedition& expedition,
                                                                            DataStoreHand& hand,
                                                                            const std::vector<CardPtr>& selectedCards,
                                                                            const CardUpgradeMap& upgrades)
{
    if (!IsClaimable(expedition, hand, selectedCards, upgrades)) return nullptr;
    ReportClaimObjectives(expedition, selectedCards);

    switch (expedition.type) {
    case ExpeditionType::Explore:
        hand.deck.insert(hand.deck.end(), selectedCards.begin(), selectedCards.end());
        break;
    case ExpeditionType::Destroy:
        // Removes one copy per pick; further equal cards stay in the deck.
        for (const CardPtr& card : selectedCards) RemoveFirstEqual(hand.deck, *card);
        break;
    case ExpeditionType::Merge:
        for (const CardPtr& card : selectedCards) RemoveFirstEqual(hand.deck, *card);
        // MergeCards answers an empty list with a random card, so without this test declining a
        // merge would add a free card.
        if (!selectedCards.empty()) hand.deck.push_back(MergeCards(selectedCards));
        break;
    case ExpeditionType::Upgrade:
        // Each pick is swapped for its replacement, which goes to the end, so the deck keeps its
        // size but not its order.
        for (const CardPtr& card : selectedCards) {
            RemoveFirstEqual(hand.deck, *card);
            hand.deck.push_back(upgrades.Find(card));
        }
        break;
    }
    // A declined offer does not raise the next price.
    if (!selectedCards.empty()) ++ClaimCounter(hand, expedition.type);
    const ExpeditionType type = expedition.type;
    // With the offer emptied, a second claim with the same picks has nothing to match and is
    // refused.
    expedition.expeditionResults.clear();

    if (type == ExpeditionType::Upgrade) {
        auto result = std::make_shared<UpgradeExpeditionResult>();
        // The result carries the same map that changed the deck, so an animation shows the cards
        // the player really received. After a declined upgrade it is empty.
        result->upgrades = upgrades;
        return result;
    }
    return std::make_shared<IrrelevantExpeditionResult>();
}

namespace {

template <typename T>
using Weights = std::vector<std::pair<T, float>>;

bool Owns(UpgradeKey key) { return GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(key); }

// The two overloads let RollWeights print either key type in its error text.
std::string KeyText(CardRarity rarity) { return ToString(rarity); }
std::string KeyText(int size) { return std::to_string(size); }

// The entries in insertion order; an entry of weight 0 is never chosen.
template <typename T>
T RollWeights(const Weights<T>& weights)
{
    float total = 0;
    for (const auto& entry : weights) total += entry.second;
    // The source reaches 1 itself; the draw must stay below the total, or the walk would find nothing.
    const float r = engine::Random::Value() * total;
    float sum = 0;
    const std::pair<T, float>* lastPositive = nullptr;
    for (const auto& entry : weights) {
        sum += entry.second;
        if (sum > r) return entry.first;
        if (entry.second > 0) lastPositive = &entry;
    }
    // Reached when the draw equals the total, which no running sum can exceed. The last entry with
    // a positive weight then wins; an empty list or a total of 0 goes on to the exception.
    if (lastPositive && total > 0) return lastPositive->first;
    std::string text;
    for (const auto& entry : weights) {
        if (!text.empty()) text += ", ";
        text += "[" + KeyText(entry.first) + ", " + std::to_string(entry.second) + "]";
    }
    throw std::runtime_error("Invalid weight setup passed to RollWeights: {" + text + "}");
}

float GetWeightReductionForBadResult()
{
    const int level = GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::GoodCardExpeditionBonus);
    const float percent = ExpeditionManager::GetGoodCardBonusPercentForLevel(level);
    // Shrinks the weight of the plainest outcome instead of raising the good ones. A bonus of 25
    // percent gives 1 / 1.25 = 0.8, and no bonus gives 1.
    return 1.0f / ((percent + 100.0f) / 100.0f);
}

Weights<CardRarity> GetRarityWeights()
{
    // At factor 1 these five add up to 100 and read as percentages. At 0.8 the None weight falls
    // from 67 to 53.6 and the total to 86.6, so Legendary rises from 3 to about 3.5 percent.
    // Unlocked rarities are added on top and dilute the rest slightly.
    Weights<CardRarity> weights = {
        {CardRarity::Legendary, 3.0f}, {CardRarity::Epic, 6.0f},   {CardRarity::Rare, 11.0f},
        {CardRarity::Uncommon, 13.0f}, {CardRarity::None, 67.0f * GetWeightReductionForBadResult()},
    };
    if (Owns(UpgradeKey::UnlockRarityEternal)) weights.emplace_back(CardRarity::Eternal, 0.1f);
    if (Owns(UpgradeKey::UnlockRarityRelic)) weights.emplace_back(CardRarity::Relic, 0.5f);
    if (Owns(UpgradeKey::UnlockRarityMythic)) weights.emplace_back(CardRarity::Mythic, 1.0f);
    return weights;
}

Weights<int> GetValueRangeSizeWeights()
{
    // The key is how many consecutive values a card covers. One value is the plain outcome that
    // the bonus makes rarer; unlocked sets add wider ranges at small weights.
    Weights<int> weights = {{13, 3.0f}, {8, 6.0f}, {4, 11.0f}, {2, 13.0f}, {1, 67.0f * GetWeightReductionForBadResult()}};
    if (Owns(UpgradeKey::UnlockValuesSet1)) weights.emplace_back(16, 1.0f);
    if (Owns(UpgradeKey::UnlockValuesSet2)) weights.emplace_back(18, 0.5f);
    if (Owns(UpgradeKey::UnlockValuesSet3)) weights.emplace_back(22, 0.1f);
    return weights;
}

Weights<int> GetSuitRangeSizeWeights()
{
    // No unlock changes these sizes: new suits widen the choice of suits but not how many a card
    // can have.
    return {{4, 3.0f}, {3, 6.0f}, {2, 11.0f}, {1, 80.0f * GetWeightReductionForBadResult()}};
}

Value GetMaxPossibleValueFromUnlocks()
{
    // Tested from the highest set down, so the best one owned decides even if a lower one is
    // missing.
    if (Owns(UpgradeKey::UnlockValuesSet3)) return Value::QuestionMark;
    if (Owns(UpgradeKey::UnlockValuesSet2)) return Value::P;
    if (Owns(UpgradeKey::UnlockValuesSet1)) return Value::d;
    return Value::Ace;
}

Suit GetHighestSuit()
{
    if (Owns(UpgradeKey::UnlockSuitSwords)) return Suit::Sword;
    if (Owns(UpgradeKey::UnlockSuitCoins)) return Suit::Coin;
    if (Owns(UpgradeKey::UnlockSuitCups)) return Suit::Cup;
    if (Owns(UpgradeKey::UnlockSuitBatons)) return Suit::Baton;
    return Suit::Spade;
}

CardRarity GetMaxAllowedRarity()
{
    if (Owns(UpgradeKey::UnlockRarityEternal)) return CardRarity::Eternal;
    if (Owns(UpgradeKey::UnlockRarityRelic)) return CardRarity::Relic;
    if (Owns(UpgradeKey::UnlockRarityMythic)) return CardRarity::Mythic;
    return CardRarity::Legendary;
}

// The step stops at the highest unlocked suit, which therefore maps to itself.
Suit NextSuit(Suit suit) { return static_cast<Suit>(std::min(static_cast<int>(suit) + 1, static_cast<int>(GetHighestSuit()))); }

// Ascending, and never wider than the highest value's number.
std::vector<int> GetAllowedValueRangeSizes()
{
    std::vector<int> sizes = {1, 2, 4, 8, 13};
    if (Owns(UpgradeKey::UnlockValuesSet1)) sizes.push_back(16);
    if (Owns(UpgradeKey::UnlockValuesSet2)) sizes.push_back(18);
    if (Owns(UpgradeKey::UnlockValuesSet3)) sizes.push_back(22);
    std::sort(sizes.begin(), sizes.end());
    const int maxValue = static_cast<int>(GetMaxPossibleValueFromUnlocks());
    std::erase_if(sizes, [maxValue](int size) { return size > maxValue; });
    return sizes;
}

int GetNextValueRangeSize(int size)
{
    // Relies on the ascending order: the first size above the given one is the next step, so 4
    // becomes 8. The widest allowed size has no successor and is returned unchanged.
    for (int allowed : GetAllowedValueRangeSizes())
        if (allowed > size) return allowed;
    return size;
}

// Every suit from Club up to the highest unlocked one, in suit order.
std::vector<Suit> RollSuitList()
{
    std::vector<Suit> all;
    for (int suit = static_cast<int>(Suit::Club); suit <= static_cast<int>(GetHighestSuit()); ++suit)
        all.push_back(static_cast<Suit>(suit));
    return all;
}

std::vector<Suit> RollSuit()
{
    const int count = RollWeights(GetSuitRangeSizeWeights());
    // Taking the front of a shuffled list of distinct suits gives a random set without repeats.
    // Sorting afterwards removes the shuffle order from the card.
    std::vector<Suit> suits = ShuffleEnumerableExtension::Shuffled(RollSuitList());
    suits.resize(std::min(suits.size(), static_cast<std::size_t>(count)));
    std::sort(suits.begin(), suits.end());
    return suits;
}

int RollRangeSize() { return RollWeights(GetValueRangeSizeWeights()); }

// A start drawn below bound - size, so a range narrower than the top value never reaches it.
int RollStartPoint(int bound, int size) { return engine::Random::Range(bound - size); }

std::vector<Value> RollValue()
{
    const int size = RollRangeSize();
    const int maxValue = static_cast<int>(GetMaxPossibleValueFromUnlocks());
    // The larger of the two is used as the bound so that bound minus size cannot go negative when
    // the rolled range is wider than the top value's number. With a top of 22 and size 4, starts
    // lie below 18 and the run ends at 20 at the latest.
    const int start = RollStartPoint(std::max(maxValue, size), size);
    std::vector<Value> values;
    for (int v = start; v < start + size; ++v) values.push_back(static_cast<Value>(v));
    return values;
}

CardPowerType RollCardPowerType() { return static_cast<CardPowerType>(1 + engine::Random::Range(3)); }

int HighestValue(const Card& card)
{
    // A card without values also gives 0, the same as one whose best value is numbered 0, so
    // MergeCards filters out empty cards before using this.
    int highest = 0;
    for (Value value : card.Value) highest = std::max(highest, static_cast<int>(value));
    return highest;
}

}  // namespace

float ExpeditionManager::GetGoodCardBonusPercentForLevel(int level)
{
    return static_cast<float>(GOOD_CARD_PERCENT_PER_LEVEL) * static_cast<float>(level);
}

Value ExpeditionManager::GetMaxValue() { return GetMaxPossibleValueFromUnlocks(); }

ExpeditionManager::CardPtr ExpeditionManager::RollCard()
{
    // Each roll goes into a local first because C++ leaves the order of argument evaluation open;
    // this fixes the sequence of random draws.
    const CardRarity rarity = RollWeights(GetRarityWeights());
    std::vector<Suit> suits = RollSuit();
    std::vector<Value> values = RollValue();
    return std::make_shared<const Card>(CardList<Suit>(std::move(suits)), CardList<Value>(std::move(values)), rarity);
}

ExpeditionManager::CardPtr ExpeditionManager::UpgradeCard(const CardPtr& card)
{
    if (!card) return nullptr;
    // A card without a type or without positive power gets both drawn anew, since multiplying a
    // power of 0 would leave it at 0.
    if (card->CardPowerType == CardPowerType::None || !(card->CardPower > BigDecimal(0))) {
        const CardPowerType type = RollCardPowerType();
        const int power = engine::Random::Range(1, 21);
        return std::make_shared<const Card>(card->Suit, card->Value, card->Rarity, type, BigDecimal(power));
    }
    // Later upgrades keep the type and scale the power, so a power of 10 becomes something between
    // 15 and 25.
    const float m = engine::Random::Range(1.5f, 2.5f);
    return std::make_shared<const Card>(card->Suit, card->Value, card->Rarity, card->CardPowerType,
                                        card->CardPower * BigDecimal(static_cast<double>(m)));
}

// Builds one card from the inputs, property by property. Rarity, range size, top value and suit
// count each start from the best input and step up when at least two inputs share that best. Null
// inputs are ignored, and with none left a random card is returned.
ExpeditionManager::CardPtr ExpeditionManager::MergeCards(const std::vector<CardPtr>& inputs)
{
    std::vector<const Card*> cards;
    for (const CardPtr& input : inputs)
        if (input) cards.push_back(input.get());
    if (cards.empty()) return RollCard();

    // A maximum held by more than one input steps the merged card up.
    const auto stepUpWhenShared = [&cards](auto measure, auto include) {
        int best = 0;
        int holders = 0;
        bool any = false;
        for (const Card* card : cards) {
            if (!include(*card)) continue;
            const int value = measure(*card);
            // The flag makes the first included card set the maximum whatever its number. Measures
            // of 2, 2 and 1 give 2 and shared; if no card is included the result is 0 and not
            // shared.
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
    // Two Legendary cards stay Legendary until a higher rarity is unlocked, because the step is
    // capped at the highest allowed one.
    const int mergedRarity = std::clamp(rarity + (rarityShared ? 1 : 0), 0, static_cast<int>(GetMaxAllowedRarity()));

    const auto [size, sizeShared] = stepUpWhenShared([](const Card& c) { return static_cast<int>(c.Value.size()); }, always);
    // Steps to the next allowed size, not by one: two ranges of 4 give 8, while 2 and 4 give 4.
    const int mergedSize = sizeShared ? GetNextValueRangeSize(size) : size;

    const auto [top, topShared] =
        stepUpWhenShared([](const Card& c) { return HighestValue(c); }, [](const Card& c) { return !c.Value.empty(); });
    const int mergedTop = std::min(top + (topShared ? 1 : 0), static_cast<int>(GetMaxValue()));
    std::vector<Value> values;
    // The run is anchored at its top and counts down. A top of 9 and size 4 give 6 to 9; a top of
    // 2 and size 4 would start at -1, so it starts at 0 and holds just three values.
    for (int v = std::max(0, mergedTop - mergedSize + 1); v <= mergedTop; ++v) values.push_back(static_cast<Value>(v));

    const auto [suitCount, suitCountShared] =
        stepUpWhenShared([](const Card& c) { return static_cast<int>(c.Suit.size()); }, always);
    const int mergedSuitCount = std::clamp(suitCount + (suitCountShared ? 1 : 0), 1, 4);

    // Candidates: every suit of the inputs in order of first appearance, then the next suit up of
    // each suit that two or more inputs share.
    std::vector<Suit> candidates;
    // Runs parallel to candidates: entry i is the number of cards that have candidate i, with
    // repeats inside one card counted once.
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
    // Fixed before the loop because promoted suits are appended to candidates without an entry in
    // holders; looping over the grown list would read past its end.
    const std::size_t distinct = candidates.size();
    for (std::size_t i = 0; i < distinct; ++i) {
        if (holders[i] < 2) continue;
        const Suit promoted = NextSuit(candidates[i]);
        if (std::find(candidates.begin(), candidates.end(), promoted) == candidates.end()) candidates.push_back(promoted);
    }
    // Sorted downwards so that the cut keeps the highest suits, then upwards again for the card.
    // Candidates numbered 0, 1 and 3 with a count of 2 become 3 and 1, then 1 and 3. A promoted
    // suit can therefore push out a lower suit of the inputs.
    std::sort(candidates.begin(), candidates.end(), std::greater<>());
    candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(mergedSuitCount)));
    std::sort(candidates.begin(), candidates.end());

    CardPowerType powerType = CardPowerType::None;
    BigDecimal power;
    for (const Card* card : cards) {
        // The first input with a power type decides the type, so input order matters here. Powers
        // are summed across all inputs even when their types differ: 5 and 7 give 12.
        if (powerType == CardPowerType::None) powerType = card->CardPowerType;
        power += card->CardPower;
    }
    return std::make_shared<const Card>(CardList<Suit>(std::move(candidates)), CardList<Value>(std::move(values)),
                                        static_cast<CardRarity>(mergedRarity), powerType, std::move(power));
}
