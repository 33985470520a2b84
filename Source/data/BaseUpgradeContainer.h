#pragma once

#include <map>

#include "Source/upgrades/IUpgradeContainer.h"

// The level map shared by every upgrade container; a key without an entry is at level 0.
class BaseUpgradeContainer : public IUpgradeContainer {
public:
    // Ordered by key number so that saves list levels in a stable order.
    std::map<UpgradeKey, int> upgrades;

    void AddUpgrade(UpgradeKey upgradeKey, int amount) override { upgrades[upgradeKey] += amount; }

    int GetUpgradeLevel(UpgradeKey upgradeKey) const override
    {
        const auto it = upgrades.find(upgradeKey);
        return it == upgrades.end() ? 0 : it->second;
    }

    bool HasUpgrade(UpgradeKey upgradeKey) const { return GetUpgradeLevel(upgradeKey) > 0; }
};
