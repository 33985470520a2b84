#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Source/upgrades/DataStoreExpedition.h"
#include "Source/data/BaseUpgradeContainer.h"
#include "Source/data/DataStoreHandCard.h"
#include "Source/data/DataStoreHandLatestResults.h"
#include "Source/data/DataStoreHandText.h"
#include "Source/jokers/DataStoreJoker.h"

class Card;

// One hand on the board: its upgrade levels, deck, recent flips, expedition, counters and joker,
// plus the card slots and caption that live only while the game runs.
class DataStoreHand : public BaseUpgradeContainer {
public:
    DataStoreHand();

    UpgradeType GetUpgradeType() const override { return UpgradeType::Hand; }

    // Saved.
    std::vector<std::shared_ptr<const Card>> deck;
    DataStoreHandLatestResults latestResults;
    std::vector<DataStoreExpedition> expeditions;
    std::int32_t numDiscoverExpeditions = 0;
    std::int32_t numDestroyExpeditions = 0;
    std::int32_t numMergeExpeditions = 0;
    DataStoreJoker joker;
    std::int32_t numUpgradeExpeditions = 0;

    // Runtime only; a loaded hand starts with these defaults.
    std::vector<std::shared_ptr<DataStoreHandCard>> cards;
    bool canFlip = true;
    DataStoreHandText dataStoreHandText;
};
