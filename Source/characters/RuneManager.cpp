/*
 * Runs timed missions that earn runes: Tick starts one when none is active and, once its duration
 * has passed, pays one rune and starts the next. Collectors, bought for coins, divide that
 * duration. Only the collector count and the mission's start time are stored, in the global data
 * store; progress is derived from the elapsed game time, so runes arrive only while Tick keeps
 * being called.
 */
#include "Source/characters/RuneManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"

const BigDecimal RuneManager::BASE_RUNE_COLLECTOR_COST = BigDecimal(1e12);

RuneManager& RuneManager::Get() {
    static RuneManager manager;
    return manager;
}

void RuneManager::Tick() {
    DataStoreRunes& runes = GetRuneData();
    if (runes.runeCollectors <= 0) {
        runes.currentMissionStartGameTime = NO_MISSION;
        return;
    }
    if (!HasActiveMission(runes)) {
        StartNewMission(runes);
        return;
    }
    if (IsCurrentMissionComplete(runes)) CompleteMission(runes);
}

float RuneManager::GetRuneMissionDurationSec() const {
    const int collectors = GetRuneData().runeCollectors;
    if (collectors <= 0) return DEFAULT_RUNE_MISSION_DURATION_SEC;
    // All collectors work on one mission, so three finish it in a third of the default time.
    return DEFAULT_RUNE_MISSION_DURATION_SEC / static_cast<float>(collectors);
}

float RuneManager::GetCurrentMissionTimeRemaining() const {
    const DataStoreRunes& runes = GetRuneData();
    if (runes.runeCollectors <= 0) return 0.0f;
    const double duration = GetRuneMissionDurationSec();
    if (!HasActiveMission(runes)) return static_cast<float>(duration);
    // Worked out in double and clamped before it is narrowed, so no time difference is too large
    // for a float.
    const double elapsed = GlobalDataStore::ds.elapsedGameTime - runes.currentMissionStartGameTime;
    // A finished mission that Tick has not paid yet shows 0.
    return static_cast<float>(std::clamp(duration - elapsed, 0.0, duration));
}

CurrencyAndValue RuneManager::GetCurrentRuneCollectorPrice() const {
    const int collectors = std::max(0, GetRuneData().runeCollectors);
    // The first collector costs the base price, since a power of 0 is 1; each one owned multiplies
    // it by the growth factor again.
    return CurrencyAndValue{CurrencyType::Coins,
                            BASE_RUNE_COLLECTOR_COST * BigDecimal::Pow(RUNE_COLLECTOR_COST_GROWTH, collectors)};
}

bool RuneManager::TryPurchaseRuneCollector() {
    DataStoreRunes& runes = GetRuneData();
    // A count from a damaged save may be too large to price or to grow; such a collector is never sold.
    if (runes.runeCollectors == std::numeric_limits<int>::max()) return false;
    CurrencyAndValue price;
    try {
        price = GetCurrentRuneCollectorPrice();
    } catch (const std::overflow_error&) {
        return false;
    }
    // Payment is the last step that can refuse, so the count grows only once the coins are taken.
    if (!CurrencyManager::Get().MaybeSubtractCurrency(price)) return false;
    BuyRuneCollector(runes);
    return true;
}

void RuneManager::BuyRuneCollector(DataStoreRunes& runes) {
    runes.runeCollectors = std::max(0, runes.runeCollectors) + 1;
    // A running mission keeps its start, so the time already served counts toward the new, shorter
    // duration.
    if (!HasActiveMission(runes)) StartNewMission(runes);
}

void RuneManager::RaiseRunesChanged() {
    if (OnRunesChanged.HasSubscribers()) OnRunesChanged.Invoke();
}

DataStoreRunes& RuneManager::GetRuneData() { return GlobalDataStore::ds.runes; }

bool RuneManager::HasActiveMission(const DataStoreRunes& runes) {
    const double start = runes.currentMissionStartGameTime;
    // A start that is not finite or lies ahead of the game clock counts as no mission, so Tick
    // begins a new one instead of waiting on it.
    return std::isfinite(start) && start != NO_MISSION && start > NO_MISSION &&
           start <= GlobalDataStore::ds.elapsedGameTime;
}

void RuneManager::StartNewMission(DataStoreRunes& runes) {
    runes.currentMissionStartGameTime = runes.runeCollectors > 0 ? GlobalDataStore::ds.elapsedGameTime : NO_MISSION;
}

bool RuneManager::IsCurrentMissionComplete(const DataStoreRunes& runes) const {
    return GlobalDataStore::ds.elapsedGameTime - runes.currentMissionStartGameTime >= GetRuneMissionDurationSec();
}

void RuneManager::CompleteMission(DataStoreRunes& runes) {
    CurrencyManager::Get().AddCurrency(1, CurrencyType::Runes);
    // Raised after the rune is booked, so a subscriber reading the balance finds it included.
    RaiseRunesChanged();
    // The next mission starts from the present time; time beyond the last one's duration is not
    // carried over.
    StartNewMission(runes);
}
