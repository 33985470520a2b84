#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/localization/LocalizationArgs.h"
#include "Source/lib/BigDecimal.h"
#include "Source/upgrades/Upgrade.h"

// The content of the upgrade table, store by store in table order, and the small pieces every
// row is made of.
class UpgradeRows {
public:
    // The placeholder values of a row's tooltip for a level.
    using TooltipArgsFn = std::function<engine::LocalizationArgs(int level)>;

    static void AddHandAndGlobalRows(std::vector<Upgrade>& rows);
    static void AddAscensionRows(std::vector<Upgrade>& rows);
    static void AddRuneRows(std::vector<Upgrade>& rows);

    // A row whose currency follows its store: coins for hand and global rows, poker chips for
    // ascension rows, runes for rune rows. The tooltip key is the name key with "_NAME" replaced
    // by "_TOOLTIP"; a row without tooltip arguments looks its text up without any.
    static Upgrade Row(UpgradeKey key, UpgradeType type, const std::string& nameKey, Upgrade::MaxLevelFn maxLevel,
                       Upgrade::CostFn cost, std::vector<UpgradeDependency> dependencies,
                       TooltipArgsFn tooltipArgs = {});
    static Upgrade::MaxLevelFn Max(int maxLevel);

    // Dependencies read in the buying store, in the global store and in the ascension store.
    static UpgradeDependency Needs(UpgradeKey key, int level = 1);
    static UpgradeDependency NeedsGlobal(UpgradeKey key);
    static UpgradeDependency NeedsAscension(UpgradeKey key);

    // The currency text of a coin amount, as several tooltips show it.
    static std::string CoinsText(const BigDecimal& amount);
};
