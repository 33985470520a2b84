/*
 * Builds upgrade table rows from a few arguments, deriving the currency from the store and the
 * tooltip key from the name key. The small helpers wrap fixed maximums and dependencies in the
 * forms a row expects. Tooltip text is looked up when the callback runs, not when the row is
 * built.
 */
#include "Source/upgrades/UpgradeRows.h"

#include <utility>

#include "Source/CurrencyManager.h"
#include "Source/localization/LocalizationHelper.h"

namespace {

CurrencyType CurrencyOfStore(UpgradeType type)
{
    switch (type) {
    case UpgradeType::Ascension: return CurrencyType::PokerChips;
    case UpgradeType::Rune: return CurrencyType::Runes;
    case UpgradeType::Hand:
    case UpgradeType::Global:
    case UpgradeType::Special: break;
    }
    return CurrencyType::Coins;
}

std::string TooltipKey(const std::string& nameKey)
{
    static const std::string nameSuffix = "_NAME";
    // Cuts by length without comparing the ending, so nameKey must end in "_NAME".
    return nameKey.substr(0, nameKey.size() - nameSuffix.size()) + "_TOOLTIP";
}

}  // namespace

Upgrade UpgradeRows::Row(UpgradeKey key, UpgradeType type, const std::string& nameKey, Upgrade::MaxLevelFn maxLevel,
                         Upgrade::CostFn cost, std::vector<UpgradeDependency> dependencies, TooltipArgsFn tooltipArgs)
{
    Upgrade row;
    row.name = LocalizationHelper::GetLocalizedStringObject(nameKey);
    row.upgradeKey = key;
    row.type = type;
    row.maxLevel = std::move(maxLevel);
    row.cost = std::move(cost);
    row.costCurrency = CurrencyOfStore(type);
    // The callback owns its key and argument function, so it stays valid after Row returns and
    // when the row is copied.
    row.tooltip = [tooltipKey = TooltipKey(nameKey), args = std::move(tooltipArgs)](int level) {
        // Calling an empty std::function would throw, so rows without arguments take the plain
        // lookup.
        if (!args) return LocalizationHelper::GetLocalizedString(tooltipKey);
        return LocalizationHelper::GetLocalizedString(tooltipKey, args(level));
    };
    row.dependencies = std::move(dependencies);
    return row;
}

Upgrade::MaxLevelFn UpgradeRows::Max(int maxLevel)
{
    // Ignores the global store, so this maximum stays fixed whatever upgrades are owned.
    return [maxLevel](const IUpgradeContainer&) { return maxLevel; };
}

UpgradeDependency UpgradeRows::Needs(UpgradeKey key, int level)
{
    return {key, level, UpgradeDependencyType::CurrentUpgradeContainer};
}

UpgradeDependency UpgradeRows::NeedsGlobal(UpgradeKey key)
{
    // Level 1 means owning the upgrade at all is enough; only Needs accepts a higher level.
    return {key, 1, UpgradeDependencyType::GlobalUpgradeContainer};
}

UpgradeDependency UpgradeRows::NeedsAscension(UpgradeKey key)
{
    return {key, 1, UpgradeDependencyType::AscensionUpgradeContainer};
}

std::string UpgradeRows::CoinsText(const BigDecimal& amount)
{
    return CurrencyManager::FormatCurrencyWithSprite(amount, CurrencyType::Coins);
}
