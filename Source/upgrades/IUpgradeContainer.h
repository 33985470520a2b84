#pragma once

#include "Source/upgrades/Upgrade.h"

// A store of upgrade levels: one hand, or the global, ascension or rune store.
class IUpgradeContainer {
public:
    virtual ~IUpgradeContainer() = default;
    virtual void AddUpgrade(UpgradeKey upgradeKey, int amount) = 0;
    virtual int GetUpgradeLevel(UpgradeKey upgradeKey) const = 0;
    virtual UpgradeType GetUpgradeType() const = 0;
};
