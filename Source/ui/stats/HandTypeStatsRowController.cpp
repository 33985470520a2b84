/*
 * Fills one table row from a hand type and its optional stats, skipping any label that is not set
 * or no longer alive.
 */
#include "Source/ui/stats/HandTypeStatsRowController.h"

#include <string>

#include "Source/CurrencyManager.h"
#include "Source/HandEvaluator.h"

void HandTypeStatsRowController::Bind(HandType handType, const DataStoreHandTypeStats* stats) {
    // Stands in for missing stats, so the lines below need no null case; it has to outlive the
    // reference taken to it next.
    const DataStoreHandTypeStats empty{};
    const DataStoreHandTypeStats& shown = stats ? *stats : empty;
    if (engine::Label* name = handTypeNameText.Get()) name->SetText(HandEvaluator::ToHumanString(handType));
    if (engine::Label* played = handsPlayedText.Get()) played->SetText(std::to_string(shown.handsPlayed));
    if (engine::Label* total = totalEarnedText.Get())
        total->SetText(CurrencyManager::FormatCurrencyWithSprite(shown.totalScore, CurrencyType::Coins));
    if (engine::Label* average = averageEarnedText.Get())
        average->SetText(CurrencyManager::FormatCurrencyWithSprite(shown.GetAverageScore(), CurrencyType::Coins));
}
