/*
 * Stores a currency and its amount as a two-element array and reads them back by position.
 * Elements missing from a short array keep the defaults of CurrencyAndValue, and extra ones are
 * skipped.
 */
#include "Source/formatters/CurrencyAndValueFormatter.h"

#include "Source/formatters/BigDecimalFormatter.h"
#include "Source/formatters/EnumFormatter.h"

void CurrencyAndValueFormatter::Serialize(MessagePackWriter& writer, const CurrencyAndValue& value)
{
    writer.WriteArrayHeader(2);
    CurrencyTypeFormatter::Serialize(writer, value.currencyType);
    BigDecimalFormatter::Serialize(writer, value.value);
}

CurrencyAndValue CurrencyAndValueFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.IsNextNil()) reader.Fail("typecode is null, struct not supported");
    CurrencyAndValue result;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        // An unknown currency falls back to Coins, so the amount next to it is still read and
        // kept.
        if (i == 0)
            result.currencyType = CurrencyTypeFormatter::DeserializeOr(reader, CurrencyType::Coins, "A currency type");
        else if (i == 1)
            result.value = BigDecimalFormatter::Deserialize(reader);
        else
            reader.Skip();
    }
    return result;
}
