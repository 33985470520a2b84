#pragma once

#include "Source/data/BaseUpgradeContainer.h"

// The levels of the ascension upgrades, bought with poker chips.
class DataStoreAscensionUpgrades : public BaseUpgradeContainer {
public:
    UpgradeType GetUpgradeType() const override { return UpgradeType::Ascension; }
};
