#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/localization/LocalizedString.h"
#include "Source/data/CurrencyType.h"
#include "Source/lib/BigDecimal.h"
#include "Source/upgrades/IUpgradeContainer.h"
#include "Source/upgrades/UpgradeDependency.h"
#include "Source/upgrades/UpgradeKey.h"
#include "Source/upgrades/UpgradeType.h"

// One row of the upgrade table: a key, its store, how far it goes, what each level costs and what
// must be owned first. Rows hold behaviour only; levels live in the saved upgrade stores.
struct Upgrade {
    // Takes the global store, so a maximum may grow with global upgrades.
    using MaxLevelFn = std::function<int(const IUpgradeContainer& globalUpgrades)>;
    // The price of one level: the level being bought (1 for the first) and the store it goes into.
    using CostFn = std::function<BigDecimal(int level, const IUpgradeContainer& container)>;
    // The tooltip text for the level a purchase would reach.
    using TooltipFn = std::function<std::string(int level)>;
    // Runs after levels were added, with the number of levels bought.
    using PurchaseAction = std::function<void(int count)>;

    UpgradeKey upgradeKey = UpgradeKey::NumCardsInHand;
    UpgradeType type = UpgradeType::Hand;
    MaxLevelFn maxLevel;
    engine::LocalizedString name;
    CostFn cost;
    CurrencyType costCurrency = CurrencyType::Coins;
    TooltipFn tooltip = EmptyTooltip;
    PurchaseAction onPurchased;
    std::vector<UpgradeDependency> dependencies;

    // The tooltip of a row that has none of its own: the empty text for every level.
    static std::string EmptyTooltip(int level);
};
