#pragma once

#include "Source/upgrades/UpgradeDependencyType.h"
#include "Source/upgrades/UpgradeKey.h"

// One requirement of an upgrade row: a key that must have reached a level in a given store.
struct UpgradeDependency {
    UpgradeKey upgrade = UpgradeKey::NumCardsInHand;
    int level = 1;
    UpgradeDependencyType type = UpgradeDependencyType::CurrentUpgradeContainer;

    bool operator==(const UpgradeDependency&) const = default;
};
