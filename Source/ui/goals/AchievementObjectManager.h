#pragma once

#include "Source/data/GlobalDataStore.h"
#include "Source/ui/goals/GatedObjectManager.h"
#include "Source/upgrades/Upgrade.h"

// The achievements stand, open once the ascension upgrade that unlocks achievements is owned.
class AchievementObjectManager : public GatedObjectManager {
public:
    bool IsUnlocked() const override
    {
        return GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(UpgradeKey::UnlockAchievements);
    }
};
