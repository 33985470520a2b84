#include "Source/views/upgrades/UpgradeRunPrices.h"

#include <algorithm>
#include <stdexcept>

#include "Source/upgrades/Upgrades.h"

int UpgradeRunPrices::GetAffordableCount(UpgradeKey upgradeKey, const IUpgradeContainer& store, const BigDecimal& money,
                                         int left)
{
    if (left < 1) return 0;
    const Start now{upgradeKey, store.GetUpgradeType(), Upgrades::GetHandIndex(store), store.GetUpgradeLevel(upgradeKey) + 1};
    if (!(now == start) || runPrices.empty()) {
        start = now;
        runPrices.assign(1, BigDecimal(0));
        ended = false;
    }

    // Prices levels only past those already known, and only while the balance still covers them.
    const Upgrade& row = Upgrades::Get(upgradeKey);
    while (!ended && GetPricedCount() < left && runPrices.back() <= money) {
        try {
            runPrices.push_back(runPrices.back() + row.cost(start.firstLevel + GetPricedCount(), store));
        } catch (const std::overflow_error&) {
            ended = true;
        }
    }

    // The runs' prices rise with their length: the answer is the last run money covers.
    const auto known = runPrices.begin() + std::min(left, GetPricedCount()) + 1;
    const auto firstUnpaid = std::upper_bound(runPrices.begin(), known, money);
    return static_cast<int>(firstUnpaid - runPrices.begin()) - 1;
}
