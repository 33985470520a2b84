/*
 * Derives the refresh's progress on demand from its stored start, the game clock and the manager's
 * current duration, so no countdown is stored and a changed duration applies at once to a running
 * refresh.
 */
#include "Source/jokers/DataStoreJokerShop.h"

#include <algorithm>

#include "Source/data/GlobalDataStore.h"
#include "Source/jokers/JokerShopManager.h"

namespace {

float CurrentRefreshDuration() { return JokerShopManager::Get().GetCurrentRefreshDuration(); }

bool IsShopUnlocked()
{
    return GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::UnlockJokers) >= 1;
}

}  // namespace

float DataStoreJokerShop::GetRemainingRefreshSec() const
{
    return GetRemainingRefreshSec(GlobalDataStore::ds.elapsedGameTime);
}

float DataStoreJokerShop::GetRemainingRefreshSec(double currentGameTime) const
{
    if (status != JokerShopStatus::ShopRefreshing || !IsShopUnlocked()) return 0;
    // A 100-second refresh begun at 50 has 70 left at 80. The subtraction stays in double because
    // a long game time would lose fractions in float.
    const double remaining = static_cast<double>(CurrentRefreshDuration()) - (currentGameTime - refreshStartTime);
    return std::max(static_cast<float>(remaining), 0.0f);
}

float DataStoreJokerShop::GetRemainingRefreshPct() const
{
    if (status != JokerShopStatus::ShopRefreshing) return 1;
    if (!IsShopUnlocked()) return 0;
    const float duration = CurrentRefreshDuration();
    if (duration <= 0) return 1;
    // With 25 of 100 seconds left this gives 0.75.
    const float pct = 1.0f - std::min(GetRemainingRefreshSec() / duration, 1.0f);
    return std::clamp(pct, 0.0f, 1.0f);
}
