/*
 * Derives an expedition's state and timing on demand from its recorded start, the global game
 * clock and the live upgrade levels. Nothing is cached, so buying a speed-up also shortens an
 * expedition already under way.
 */
#include "Source/upgrades/DataStoreExpedition.h"

#include "Source/data/GlobalDataStore.h"

ExpeditionState DataStoreExpedition::GetState() const
{
    const double elapsed = GlobalDataStore::ds.elapsedGameTime - expeditionStartGameTime;
    // Time is tested before results, so cards already present don't count as claimable early. A
    // never-begun expedition has a huge elapsed time and falls through to the results check.
    if (elapsed < static_cast<double>(GetExpeditionDurationSec())) return ExpeditionState::OnExpedition;
    if (!expeditionResults.empty()) return ExpeditionState::CompletedAndAwaitingClaim;
    return ExpeditionState::Ready;
}

float DataStoreExpedition::GetExpeditionDurationSec() const
{
    const DataStore& ds = GlobalDataStore::ds;
    const int speedup = ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::ExpeditionSpeedup);
    // Each level removes 9% of the base, not of the remainder: level 3 gives 240 * 0.73 = 175.2
    // seconds, or 87.6 with the halving below.
    float duration = EXPEDITION_DURATION_SEC * (static_cast<float>(speedup) * -0.09f + 1.0f);
    if (ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::UnlockGlobalExpeditions) > 0) duration *= 0.5f;
    return duration;
}

float DataStoreExpedition::GetExpeditionRemainingSec() const
{
    const double elapsed = GlobalDataStore::ds.elapsedGameTime - expeditionStartGameTime;
    return static_cast<float>(static_cast<double>(GetExpeditionDurationSec()) - elapsed);
}

float DataStoreExpedition::GetExpeditionElapsedPct() const
{
    const double elapsed = GlobalDataStore::ds.elapsedGameTime - expeditionStartGameTime;
    return static_cast<float>(elapsed / static_cast<double>(GetExpeditionDurationSec()));
}
