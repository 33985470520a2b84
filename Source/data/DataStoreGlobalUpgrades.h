#pragma once

#include "Source/data/BaseUpgradeContainer.h"

// The levels of the global upgrades.
class DataStoreGlobalUpgrades : public BaseUpgradeContainer {
public:
    UpgradeType GetUpgradeType() const override { return UpgradeType::Global; }
};
