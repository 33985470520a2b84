#include "Source/quests/DataStoreQuestSlot.h"

#include "Source/data/GlobalDataStore.h"

namespace {

// The wait between offers at the live store's QuestRefreshTime level.
float FillTimeSec()
{
    const int level = GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::QuestRefreshTime);
    return (static_cast<float>(level) * -0.09f + 1.0f) * 180.0f;
}

}  // namespace

float DataStoreQuestSlot::GetFillRemainingSec() const
{
    const double elapsed = GlobalDataStore::ds.elapsedGameTime - fillStartGameTime;
    return static_cast<float>(static_cast<double>(FillTimeSec()) - elapsed);
}

float DataStoreQuestSlot::GetFillElapsedPct() const
{
    const double elapsed = GlobalDataStore::ds.elapsedGameTime - fillStartGameTime;
    return static_cast<float>(elapsed / static_cast<double>(FillTimeSec()));
}
