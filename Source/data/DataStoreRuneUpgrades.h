#pragma once

#include "Source/data/BaseUpgradeContainer.h"

// The levels of the rune upgrades, bought with runes.
class DataStoreRuneUpgrades : public BaseUpgradeContainer {
public:
    UpgradeType GetUpgradeType() const override { return UpgradeType::Rune; }
};
