#pragma once

#include "Engine/text/Sprite.h"
#include "Source/upgrades/Upgrade.h"

// The icon shown for one upgrade.
struct UpgradeInfo {
    UpgradeKey upgrade = UpgradeKey::NumCardsInHand;
    const engine::Sprite* icon = nullptr;
};
