#pragma once

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/lib/BigDecimal.h"

// An amount as [mantissa, exponent]: the mantissa's two's-complement bytes, least significant
// first, as bin, and the exponent as int. A value read back is normalised. Every amount the game
// can hold is read back, however long or far out: the operations that could blow up on an absurd
// amount guard themselves, so a save is never lost to a value the game itself wrote.
class BigDecimalFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const BigDecimal& value);
    static BigDecimal Deserialize(MessagePackReader& reader);
};
