#pragma once

#include <vector>

#include "Source/lib/BigDecimal.h"
#include "Source/upgrades/IUpgradeContainer.h"
#include "Source/upgrades/Upgrade.h"

// The prices of the runs of levels from a row's next level on, each the sum of the levels' prices
// in order (as the purchase prices them), kept while the row's level stays, so that asking how many
// levels a balance pays for costs a search once the run is known and never prices a level twice.
class UpgradeRunPrices {
public:
    // How many levels from the next one on money pays for, at most left; a level whose price
    // cannot be computed is never paid for.
    int GetAffordableCount(UpgradeKey upgradeKey, const IUpgradeContainer& store, const BigDecimal& money, int left);

    // Levels priced so far for the current run.
    int GetPricedCount() const { return static_cast<int>(runPrices.size()) - 1; }

private:
    // A run's prices depend only on the row, its first level and the hand's place among the hands.
    struct Start {
        UpgradeKey upgradeKey = UpgradeKey::NumCardsInHand;
        UpgradeType storeType = UpgradeType::Hand;
        int handIndex = -1;
        int firstLevel = 0;
        bool operator==(const Start&) const = default;
    };

    Start start;
    // runPrices[n] is the price of the first n levels; runPrices[0] is zero.
    std::vector<BigDecimal> runPrices;
    // Set once a level's price cannot be computed: the run ends before it.
    bool ended = false;
};
