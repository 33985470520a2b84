#pragma once

#include <string>
#include <vector>

#include "Source/helpers/LocaleNumberFormatData.h"
#include "Source/lib/BigDecimal.h"

// One locale's number suffixes with their thresholds (exact powers of ten, strictly ascending).
class LocaleNumberFormat {
public:
    // rows must start with (0, "") and ascend strictly.
    explicit LocaleNumberFormat(const std::vector<LocaleNumberFormatData>& rows);

    std::vector<std::string> suffixes;
    std::vector<BigDecimal> thresholds;
    // The exponent of each threshold, so an amount's row follows from its digit count alone.
    std::vector<int> tenPowerExponents;
};
