/*
 * Averages payouts per hand type, returning a shared zero instead of dividing by zero.
 */
#include "Source/data/DataStoreHandTypeStats.h"

const BigDecimal& DataStoreHandTypeStats::ZERO()
{
    static const BigDecimal zero(0);
    return zero;
}

BigDecimal DataStoreHandTypeStats::GetAverageScore() const
{
    if (handsPlayed <= 0) return ZERO();
    return totalScore / BigDecimal(handsPlayed);
}
