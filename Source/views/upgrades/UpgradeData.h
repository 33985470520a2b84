#pragma once

#include <vector>

#include "Source/views/upgrades/UpgradeInfo.h"

// The icons of the upgrade buttons, one entry per upgrade that has one.
struct UpgradeData {
    std::vector<UpgradeInfo> upgradeInfos;

    // The icon of the first entry for the key, or null.
    const engine::Sprite* GetIcon(UpgradeKey key) const {
        for (const UpgradeInfo& info : upgradeInfos)
            if (info.upgrade == key) return info.icon;
        return nullptr;
    }
};
