#pragma once

#include <deque>
#include <memory>

#include "Source/lib/BigDecimal.h"

class EvaluationResult;

// A hand's window of its last flips, oldest first, with the sum of their payouts.
class DataStoreHandLatestResults {
public:
    static constexpr int NUM_RESULTS_STORED = 100;
    static const BigDecimal& ZERO();

    // Results are appended at the back and dropped at the front.
    std::deque<std::shared_ptr<EvaluationResult>> latestResults;
    BigDecimal totalScore;

    // Records a flip, dropping the oldest once the window is full.
    void Add(std::shared_ptr<EvaluationResult> newValue);

    // Coins per second of the live store's game time since the oldest kept result; 0 when the
    // window is empty or no game time has passed since then.
    BigDecimal GetEarnRatePerSecond() const;
};
