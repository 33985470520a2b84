#pragma once

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/lib/BigDecimal.h"

// An amount as [mantissa, exponent]: the mantissa's two's-complement bytes, least significant
// first, as bin, and the exponent as int. A value read back is normalised.
class BigDecimalFormatter {
public:
    // Saved amounts whose exponent lies further out than this are refused: arithmetic with them
    // would fail or take unbounded time, and the game never makes them.
    static constexpr int MAX_ABS_EXPONENT = BigDecimal::MAX_SHIFT_DIGITS;

    static void Serialize(MessagePackWriter& writer, const BigDecimal& value);
    static BigDecimal Deserialize(MessagePackReader& reader);
};
