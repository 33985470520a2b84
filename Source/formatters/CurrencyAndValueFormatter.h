#pragma once

#include "Source/CurrencyAndValue.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// A price or reward as [currencyType, value].
class CurrencyAndValueFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const CurrencyAndValue& value);
    // A value type: nil fails the read.
    static CurrencyAndValue Deserialize(MessagePackReader& reader);
};
