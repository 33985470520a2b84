#pragma once

#include "Source/data/GlobalDataStore.h"
#include "Source/ui/goals/GatedObjectManager.h"
#include "Source/upgrades/Upgrade.h"

// The statistics board, shown once the global upgrade for earnings statistics is owned.
class StatsObjectManager : public GatedObjectManager {
public:
    bool IsUnlocked() const override
    {
        return GlobalDataStore::ds.globalUpgrades.HasUpgrade(UpgradeKey::HandEarningsPerMinStats);
    }
};
