#include "Source/data/DataStoreHandLatestResults.h"

#include <cmath>
#include <utility>

#include "Source/EvaluationResult.h"
#include "Source/data/GlobalDataStore.h"

const BigDecimal& DataStoreHandLatestResults::ZERO()
{
    static const BigDecimal zero(0);
    return zero;
}

void DataStoreHandLatestResults::Add(std::shared_ptr<EvaluationResult> newValue)
{
    totalScore += newValue->score;
    latestResults.push_back(std::move(newValue));
    if (latestResults.size() > static_cast<std::size_t>(NUM_RESULTS_STORED)) {
        totalScore -= latestResults.front()->score;
        latestResults.pop_front();
    }
}

BigDecimal DataStoreHandLatestResults::GetEarnRatePerSecond() const
{
    if (latestResults.empty()) return ZERO();
    const double seconds = GlobalDataStore::ds.elapsedGameTime - latestResults.front()->earnedGameTime;
    // A window whose results were all earned this instant (or a clock that ran backwards in a
    // damaged save) has no meaningful rate; show none rather than divide by zero.
    if (!(seconds > 0) || !std::isfinite(seconds)) return ZERO();
    return totalScore / BigDecimal(seconds);
}
