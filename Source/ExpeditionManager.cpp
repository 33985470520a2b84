#include "Source/ExpeditionManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Source/CurrencyManager.h"
#include "Source/IrrelevantExpeditionResult.h"
#include "Source/UpgradeExpeditionResult.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/extensions/ShuffleEnumerableExtension.h"
#include "Source/quests/QuestManager.h"

namespace {

using CardPtr = ExpeditionManager::CardPtr;
using Q = QuestObjectiveType;

int GlobalLevel(UpgradeKey key) { return GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(key); }
int AscensionLevel(UpgradeKey key) { return GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(key); }
int RuneLevel(UpgradeKey key) { return GlobalDataStore::ds.runeUpgrades.GetUpgradeLevel(key); }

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
    const auto it = std::find_if(deck.begin(), deck.end(), [&card](const CardPtr& c) { return c && *c == card; });
    if (it == deck.end()) return false;
    deck.erase(it);
    return true;
}

// Whether every pick can be matched to its own entry of pool, by content.
bool AllFound(std::vector<CardPtr> pool, const std::vector<CardPtr>& picks)
{
    for (const CardPtr& pick : picks)
        if (!RemoveFirstEqual(pool, *pick)) return false;
    return true;
}

bool IsClaimable(const DataStoreExpedition& expedition, const DataStoreHand& hand,
                 const std::vector<CardPtr>& selectedCards, const CardUpgradeMap& upgrades)
{
    if (expedition.GetState() != ExpeditionState::CompletedAndAwaitingClaim) return false;
    if (std::any_of(selectedCards.begin(), selectedCards.end(), [](const CardPtr& c) { return !c; })) return false;
    if (selectedCards.empty()) return true;
    const int offered = static_cast<int>(expedition.expeditionResults.size());
    const int picked = static_cast<int>(selectedCards.size());
    if (picked < std::min(ExpeditionManager::GetExpeditionSelectionMin(expedition.type), offered) ||
        picked > std::min(ExpeditionManager::GetExpeditionSelectionMax(expedition.type), offered))
        return false;
    if (!AllFound(expedition.expeditionResults, selectedCards)) return false;
    if (expedition.type == ExpeditionType::Explore) return true;
    if (!AllFound(hand.deck, selectedCards)) return false;
    if (expedition.type != ExpeditionType::Upgrade) return true;
    return std::all_of(selectedCards.begin(), selectedCards.end(),
                       [&upgrades](const CardPtr& c) { return upgrades.Find(c) != nullptr; });
}

void Report(Q type, float amount) { QuestManager::AddObjectiveProgress(type, amount); }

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
        if (count >= 2) Report(objective, 1);
    }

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
        if (!picks.empty()) ReportMerge(picks);
        break;
    default: break;
    }
}

// The first count cards of a shuffle of the deck; the deck keeps its order.
std::vector<CardPtr> ShuffledTake(const std::vector<CardPtr>& deck, int count)
{
    std::vector<CardPtr> cards = ShuffleEnumerableExtension::Shuffled(deck);
    cards.resize(std::min(cards.size(), static_cast<std::size_t>(std::max(0, count))));
    return cards;
}

}  // namespace

DataStoreExpedition& ExpeditionManager::GetExpedition(DataStoreHand& hand)
{
    if (hand.expeditions.empty()) hand.expeditions.emplace_back();
    return hand.expeditions.front();
}

float ExpeditionManager::GetBaseCostMultiplier(int upgradeLevel)
{
    if (upgradeLevel <= 0) return 1.0f;
    return std::pow(1000.0f, static_cast<float>(upgradeLevel));
}

CurrencyAndValue ExpeditionManager::GetExpeditionCost(const DataStoreHand& hand, ExpeditionType expeditionType)
{
    // Base prices are float products (500,000 × 1000² is 499,999,997,952), taken into the decimal
    // type through double.
    const auto coins = [](float base, float growth, int n) {
        return CurrencyAndValue{CurrencyType::Coins,
                                BigDecimal(static_cast<double>(base)) * BigDecimal::Pow(static_cast<double>(growth), n)};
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
        return CurrencyAndValue{CurrencyType::Runes, BigDecimal(2 * static_cast<std::int64_t>(hand.numUpgradeExpeditions) + 1)};
    }
    return coins(40000.0f, 1.6f, hand.numDiscoverExpeditions);
}

int ExpeditionManager::GetExpeditionSelectionMin(ExpeditionType type)
{
    return type == ExpeditionType::Merge ? MERGE_SELECTION : BASE_SELECTION;
}

int ExpeditionManager::GetExpeditionSelectionMax(ExpeditionType type)
{
    const auto choices = [](int level) { return std::min(level + 1, MAX_ASCENSION_SELECTION); };
    switch (type) {
    case ExpeditionType::Merge: return MERGE_SELECTION;
    case ExpeditionType::Explore: return choices(AscensionLevel(UpgradeKey::ExploreExpeditionCardChoices));
    case ExpeditionType::Destroy: return choices(AscensionLevel(UpgradeKey::DestroyExpeditionCardChoices));
    case ExpeditionType::Upgrade: return choices(RuneLevel(UpgradeKey::UpgradeExpeditionCardChoices));
    }
    return BASE_SELECTION;
}

ExpeditionBeginResult ExpeditionManager::MaybeBeginExpedition(DataStoreHand& hand, ExpeditionType type)
{
    // Beginning again would drop the running expedition or its unclaimed offer after paying anew.
    if (GetExpedition(hand).GetState() != ExpeditionState::Ready) return ExpeditionBeginResult::FailedNotReady;
    if ((type == ExpeditionType::Destroy || type == ExpeditionType::Merge) &&
        hand.deck.size() <= static_cast<std::size_t>(REQUIRED_CARDS_FOR_MERGE_OR_DESTROY))
        return ExpeditionBeginResult::FailedTooFewCards;
    if (!CurrencyManager::Get().MaybeSubtractCurrency(GetExpeditionCost(hand, type)))
        return ExpeditionBeginResult::FailedTooPoor;

    DataStoreExpedition& expedition = GetExpedition(hand);
    expedition.type = type;
    expedition.expeditionStartGameTime = GlobalDataStore::ds.elapsedGameTime;
    expedition.expeditionResults = {};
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
    for (const CardPtr& card : selectedCards) upgrades.Add(card, UpgradeCard(card));
    return upgrades;
}

std::shared_ptr<IExpeditionResult> ExpeditionManager::ClaimExpeditionResult(DataStoreHand& hand,
                                                                            const std::vector<CardPtr>& selectedCards)
{
    DataStoreExpedition& expedition = GetExpedition(hand);
    return ClaimExpeditionResult(expedition, hand, selectedCards, GetUpgradesForExpedition(expedition, selectedCards));
}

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
        for (const CardPtr& card : selectedCards) RemoveFirstEqual(hand.deck, *card);
        break;
    case ExpeditionType::Merge:
        for (const CardPtr& card : selectedCards) RemoveFirstEqual(hand.deck, *card);
        if (!selectedCards.empty()) hand.deck.push_back(MergeCards(selectedCards));
        break;
    case ExpeditionType::Upgrade:
        for (const CardPtr& card : selectedCards) {
            RemoveFirstEqual(hand.deck, *card);
            hand.deck.push_back(upgrades.Find(card));
        }
        break;
    }
    if (!selectedCards.empty()) ++ClaimCounter(hand, expedition.type);
    const ExpeditionType type = expedition.type;
    expedition.expeditionResults.clear();

    if (type == ExpeditionType::Upgrade) {
        auto result = std::make_shared<UpgradeExpeditionResult>();
        result->upgrades = upgrades;
        return result;
    }
    return std::make_shared<IrrelevantExpeditionResult>();
}
