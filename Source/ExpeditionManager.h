#pragma once

#include <memory>
#include <vector>

#include "Source/Card.h"
#include "Source/CardUpgradeMap.h"
#include "Source/CurrencyAndValue.h"
#include "Source/upgrades/DataStoreExpedition.h"
#include "Source/upgrades/ExpeditionBeginResult.h"
#include "Source/upgrades/ExpeditionType.h"
#include "Source/upgrades/IExpeditionResult.h"
#include "Source/data/DataStoreHand.h"

// Sends a hand's expedition out, prices it, and applies the cards the player picks from its offer;
// also rolls, upgrades and merges the cards that expeditions hand out. Expeditions pay cards, never
// currency, and raise no events.
class ExpeditionManager {
public:
    using CardPtr = std::shared_ptr<const Card>;

    static constexpr int REQUIRED_CARDS_FOR_MERGE_OR_DESTROY = 10;
    static constexpr int BASE_SELECTION = 1;
    static constexpr int MERGE_SELECTION = 2;
    static constexpr int MAX_ASCENSION_SELECTION = 3;
    static constexpr int GOOD_CARD_PERCENT_PER_LEVEL = 10;

    // The hand's expedition record, the first of its list; a new one is appended when there is none.
    static DataStoreExpedition& GetExpedition(DataStoreHand& hand);

    // The price of the next expedition of that kind for this hand; it grows with each claim that
    // took at least one card.
    static CurrencyAndValue GetExpeditionCost(const DataStoreHand& hand, ExpeditionType expeditionType);
    // 1 for a level of 0 or less, else 1000^level in single precision.
    static float GetBaseCostMultiplier(int upgradeLevel);
    static int GetExpeditionSelectionMin(ExpeditionType type);
    static int GetExpeditionSelectionMax(ExpeditionType type);

    // Pays and sends the expedition out with a fresh offer. Refused, with nothing changed, while the
    // hand's expedition is not Ready, for Destroy and Merge on a deck of 10 cards or fewer, and when
    // the price cannot be paid.
    static ExpeditionBeginResult MaybeBeginExpedition(DataStoreHand& hand, ExpeditionType type);

    // For an Upgrade expedition, each selected card with its upgraded copy; empty for other kinds.
    static CardUpgradeMap GetUpgradesForExpedition(const DataStoreExpedition& expedition,
                                                   const std::vector<CardPtr>& selectedCards);
    // Applies the picks to the hand's deck and clears the offer. An empty selection is allowed and
    // only counts the completion. Null, with nothing changed and nothing reported, when the
    // expedition is not awaiting a claim, when the picks are not cards of the offer (each at most
    // once), break the picker's bounds, or (for every kind but Explore) are no longer in the deck,
    // and for an Upgrade pick without a replacement in upgrades.
    static std::shared_ptr<IExpeditionResult> ClaimExpeditionResult(DataStoreHand& hand,
                                                                    const std::vector<CardPtr>& selectedCards);
    static std::shared_ptr<IExpeditionResult> ClaimExpeditionResult(DataStoreExpedition& expedition,
                                                                    DataStoreHand& hand,
                                                                    const std::vector<CardPtr>& selectedCards,
                                                                    const CardUpgradeMap& upgrades);

    // A new random card from the weighted rarity, value-range and suit-count tables.
    static CardPtr RollCard();
    // The stronger copy of a card for an Upgrade expedition; null for a null card.
    static CardPtr UpgradeCard(const CardPtr& card);
    // The card that fusing the inputs gives; the same card on every call for a non-empty list, and a
    // rolled card for an empty one.
    static CardPtr MergeCards(const std::vector<CardPtr>& inputs);
    // The highest value the owned ascension unlocks allow.
    static ::Value GetMaxValue();
    static float GetGoodCardBonusPercentForLevel(int level);
};
