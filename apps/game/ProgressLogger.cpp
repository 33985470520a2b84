/*
 * Counts up frame time and logs a summary whenever the interval is reached, then once more at
 * quit, so the last partial interval is reported too.
 */
#include "apps/game/ProgressLogger.h"

#include <cstdint>

#include <spdlog/spdlog.h>

#include "Engine/core/Time.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"

void ProgressLogger::Update()
{
    sinceLastLine += engine::Time::DeltaTime();
    if (sinceLastLine < LOG_INTERVAL_SEC) return;
    // Restarts from zero and drops any overshoot, so lines come at least one interval apart.
    sinceLastLine = 0;
    LogProgress();
}

void ProgressLogger::OnApplicationQuit()
{
    LogProgress();
}

void ProgressLogger::LogProgress()
{
    const DataStore& ds = GlobalDataStore::ds;
    const CurrencyManager& currencies = CurrencyManager::Get();
    std::int64_t flips = 0;
    // Flips are counted per hand type, so the total is their sum, and 0 when nothing has been
    // recorded.
    for (const auto& [handType, stats] : ds.handTypeStats) flips += stats.handsPlayed;
    spdlog::info("Play time {:.0f} s: {} coins, {} earned in all, {} hands, {} flips recorded", ds.elapsedGameTime,
                 NumberFormatter::FormatBigInteger(currencies.GetValue(CurrencyType::Coins)),
                 NumberFormatter::FormatBigInteger(currencies.GetTotalEarnedValue(CurrencyType::Coins)),
                 ds.hands.size(), flips);
}
