#pragma once

#include <vector>

#include "Source/lib/BigDecimal.h"
#include "Source/upgrades/IUpgradeContainer.h"
#include "Source/upgrades/Upgrade.h"

// The upgrade table: 112 rows in a fixed order, built once at first use and shared by everyone,
// with the queries over it and the factories of its cost functions.
class Upgrades {
public:
    // Every row, in table order: hand, global, ascension, then rune rows.
    static const std::vector<Upgrade>& GetUpgrades();
    // The rows of one store, in table order; none for Special.
    static std::vector<const Upgrade*> GetUpgrades(UpgradeType upgradeType);
    // The row of a key. A key without a row (the retired ones) is a programming error and throws
    // std::out_of_range.
    static const Upgrade& Get(UpgradeKey upgradeKey);
    // The live store's container of a store type; nullptr for Hand and Special, whose container is
    // the hand itself.
    static IUpgradeContainer* GetUpgradeContainer(UpgradeType upgradeType);
    // How many rows of the container's store can be bought there now, one level each, and are
    // affordable.
    static int GetNumUpgradesAvailable(const IUpgradeContainer& container);

    // baseCost × levelMultiplier^(level − 1), the float multiplier widened to double.
    static Upgrade::CostFn ExponentialCostFn(BigDecimal baseCost, float levelMultiplier);
    // baseCost + (level − 1) × extraEachLevel.
    static Upgrade::CostFn LinearCostFn(BigDecimal baseCost, BigDecimal extraEachLevel);
    // baseCost × level.
    static Upgrade::CostFn LinearCostFn(BigDecimal baseCost);
    // The exponential cost, further multiplied by handLevelMultiplier^i when the container is the
    // hand at index i of the live store's hands.
    static Upgrade::CostFn ExponentialCostFnWithHandLevel(BigDecimal baseCost, float levelMultiplier,
                                                          float handLevelMultiplier);

    // The index of the container among the live store's hands, or −1 when it is not one of them.
    static int GetHandIndex(const IUpgradeContainer& container);
};
