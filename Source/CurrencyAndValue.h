#pragma once

#include "Source/data/CurrencyType.h"
#include "Source/lib/BigDecimal.h"

// An amount of one currency: a price or a reward.
struct CurrencyAndValue {
    CurrencyType currencyType = CurrencyType::Coins;
    BigDecimal value;

    bool operator==(const CurrencyAndValue&) const = default;
};
