#pragma once

#include "Source/CardUpgradeMap.h"
#include "Source/upgrades/IExpeditionResult.h"

// The result of an Upgrade claim: which card replaced each picked card.
class UpgradeExpeditionResult : public IExpeditionResult {
public:
    CardUpgradeMap upgrades;
};
