#pragma once

#include <limits>

#include "Engine/core/Event.h"
#include "Source/CurrencyAndValue.h"
#include "Source/data/DataStoreRunes.h"
#include "Source/lib/BigDecimal.h"

// The rune collectors: while any are owned, a rune mission runs on the game clock, lasting 300 s
// divided by the collectors owned, and pays one rune when it ends before the next one starts.
class RuneManager {
public:
    static constexpr float DEFAULT_RUNE_MISSION_DURATION_SEC = 300.0f;
    // The saved start time of "no mission running": the lowest float, widened.
    static constexpr double NO_MISSION = static_cast<double>(std::numeric_limits<float>::lowest());
    static const BigDecimal BASE_RUNE_COLLECTOR_COST;
    static constexpr double RUNE_COLLECTOR_COST_GROWTH = 1.5;

    // Raised right after a mission paid its rune.
    engine::Event<> OnRunesChanged;

    static RuneManager& Get();
    // The process-wide service, the same object as Get().
    static inline RuneManager& instance = Get();

    // Advances the missions of the live store by its game clock; at most one rune per call.
    void Tick();
    // 300 s divided by the collectors owned; the full 300 s while none are.
    float GetRuneMissionDurationSec() const;
    // Seconds until the running mission pays, never below 0; the full duration before the first
    // tick of a mission, and 0 without collectors.
    float GetCurrentMissionTimeRemaining() const;
    // Coins: 10^12 × 1.5^collectors.
    CurrencyAndValue GetCurrentRuneCollectorPrice() const;
    // Pays the price and adds a collector, starting a mission when none runs; false (and nothing
    // changed) when the balance is short.
    bool TryPurchaseRuneCollector();

private:
    static DataStoreRunes& GetRuneData();
    // A mission runs from a real start time: not a "never" value, not a time the game clock has not
    // reached (such a start, from an outside save, would keep its rune waiting indefinitely).
    static bool HasActiveMission(const DataStoreRunes& runes);
    static void StartNewMission(DataStoreRunes& runes);
    bool IsCurrentMissionComplete(const DataStoreRunes& runes) const;
    void CompleteMission(DataStoreRunes& runes);
    // Adds one collector (a count below 0 from a damaged save counts as 0) and starts a mission
    // when none runs.
    static void BuyRuneCollector(DataStoreRunes& runes);
    void RaiseRunesChanged();
};
