#pragma once

#include "Source/data/GlobalDataStore.h"
#include "Source/ui/goals/GatedObjectManager.h"
#include "Source/upgrades/Upgrade.h"

// The joker shop stand, open once the ascension upgrade that unlocks jokers is owned.
class JokerObjectManager : public GatedObjectManager {
public:
    bool IsUnlocked() const override
    {
        return GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(UpgradeKey::UnlockJokers);
    }
};
