/*
 * Keeps the upgrade rows in one table and answers questions about them: the row of a key, the rows
 * of a store, how many can be bought now. The table is filled at first use and only read
 * afterwards, so the references and pointers handed out stay valid. The cost factories return
 * functions that own their numbers and take a level and a container later.
 */
#include "Source/upgrades/Upgrades.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/UpgradeRows.h"

namespace {

// The rows and, per key number, the index of the key's row (−1 for keys without one).
struct Table {
    std::vector<Upgrade> _upgrades;
    std::array<int, UPGRADE_KEY_COUNT> rowOfKey{};
};

// All rows must be added before the index loop, since rowOfKey stores positions in the finished
// list. The fill is needed because 0 is a real row and cannot mean "none". A key outside the array
// makes at() throw.
Table BuildTable()
{
    Table table;
    UpgradeRows::AddHandAndGlobalRows(table._upgrades);
    UpgradeRows::AddAscensionRows(table._upgrades);
    UpgradeRows::AddRuneRows(table._upgrades);
    table.rowOfKey.fill(-1);
    for (size_t i = 0; i < table._upgrades.size(); ++i) {
        const int key = static_cast<int>(table._upgrades[i].upgradeKey);
        if (table.rowOfKey.at(key) != -1) throw std::logic_error("Upgrade key has two rows: " + std::to_string(key));
        table.rowOfKey[key] = static_cast<int>(i);
    }
    return table;
}

const Table& GetTable()
{
    static const Table table = BuildTable();  // built once, even when first used from several places
    return table;
}

// Level 1 gives exponent 0 and so a factor of 1; multiplier 1.5 at level 3 gives 1.5^2 = 2.25.
BigDecimal LevelPower(float multiplier, int level)
{
    return BigDecimal::Pow(static_cast<double>(multiplier), static_cast<double>(level - 1));
}

}  // namespace

const std::vector<Upgrade>& Upgrades::GetUpgrades()
{
    return GetTable()._upgrades;
}

std::vector<const Upgrade*> Upgrades::GetUpgrades(UpgradeType upgradeType)
{
    std::vector<const Upgrade*> rows;
    for (const Upgrade& row : GetUpgrades()) {
        if (row.type == upgradeType) rows.push_back(&row);
    }
    return rows;
}

const Upgrade& Upgrades::Get(UpgradeKey upgradeKey)
{
    const Table& table = GetTable();
    const int key = static_cast<int>(upgradeKey);
    // The range is tested first, so a negative or too large key ends in the throw below instead of
    // reading outside the array.
    const int row = key >= 0 && key < UPGRADE_KEY_COUNT ? table.rowOfKey[key] : -1;
    if (row < 0) throw std::out_of_range("No upgrade row for key " + std::to_string(key));
    return table._upgrades[row];
}

IUpgradeContainer* Upgrades::GetUpgradeContainer(UpgradeType upgradeType)
{
    DataStore& ds = GlobalDataStore::ds;
    switch (upgradeType) {
    case UpgradeType::Global: return &ds.globalUpgrades;
    case UpgradeType::Ascension: return &ds.ascensionUpgrades;
    case UpgradeType::Rune: return &ds.runeUpgrades;
    case UpgradeType::Hand:
    case UpgradeType::Special: break;
    }
    return nullptr;
}

int Upgrades::GetNumUpgradesAvailable(const IUpgradeContainer& container)
{
    HandsManager& hands = HandsManager::Get();
    const CurrencyManager& currencies = CurrencyManager::Get();
    const UpgradeType store = container.GetUpgradeType();
    int count = 0;
    for (const Upgrade& row : GetUpgrades()) {
        if (row.type != store || !hands.CanBuyUpgrade(row.upgradeKey, container)) continue;
        // Each row is priced alone and nothing is spent here: with 100 in hand, two upgrades at 60
        // both count.
        const std::optional<CurrencyAndValue> price = hands.TryGetNewUpgradeCost(row.upgradeKey, container, 1);
        if (price && currencies.HasGte(*price)) ++count;
    }
    return count;
}

Upgrade::CostFn Upgrades::ExponentialCostFn(BigDecimal baseCost, float levelMultiplier)
{
    return [baseCost = std::move(baseCost), levelMultiplier](int level, const IUpgradeContainer&) {
        return baseCost * LevelPower(levelMultiplier, level);
    };
}

Upgrade::CostFn Upgrades::LinearCostFn(BigDecimal baseCost, BigDecimal extraEachLevel)
{
    return [baseCost = std::move(baseCost), extraEachLevel = std::move(extraEachLevel)](
               int level, const IUpgradeContainer&) { return baseCost + BigDecimal(level - 1) * extraEachLevel; };
}

Upgrade::CostFn Upgrades::LinearCostFn(BigDecimal baseCost)
{
    // The copy is taken before the move, as passing baseCost twice in one call could read it after
    // it was moved from. With 50, level 3 costs 50 + 2 × 50 = 150.
    BigDecimal extraEachLevel = baseCost;
    return LinearCostFn(std::move(baseCost), std::move(extraEachLevel));
}

Upgrade::CostFn Upgrades::ExponentialCostFnWithHandLevel(BigDecimal baseCost, float levelMultiplier,
                                                         float handLevelMultiplier)
{
    return [baseCost = std::move(baseCost), levelMultiplier, handLevelMultiplier](
               int level, const IUpgradeContainer& container) {
        // Base 10, multipliers 2 and 3, level 3 and hand index 2 give 10 × 4 × 9 = 360; index 0
        // adds nothing.
        BigDecimal cost = baseCost * LevelPower(levelMultiplier, level);
        const int handIndex = GetHandIndex(container);
        if (handIndex < 0) return cost;
        return cost * BigDecimal::Pow(static_cast<double>(handLevelMultiplier), static_cast<double>(handIndex));
    };
}

// Compares addresses, not contents, so a copy of a hand gives −1.
int Upgrades::GetHandIndex(const IUpgradeContainer& container)
{
    const auto& hands = GlobalDataStore::ds.hands;
    for (size_t i = 0; i < hands.size(); ++i) {
        if (static_cast<const IUpgradeContainer*>(hands[i].get()) == &container) return static_cast<int>(i);
    }
    return -1;
}
