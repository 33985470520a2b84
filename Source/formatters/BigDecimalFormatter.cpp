#include "Source/formatters/BigDecimalFormatter.h"

#include <cstdint>
#include <stdexcept>

namespace {

constexpr std::uint8_t ZERO_MANTISSA[] = {0};

// Mantissas of up to eight bytes (every everyday amount) skip the big-integer import.
BigDecimal FromSmallMantissa(std::span<const std::uint8_t> bytes, int exponent)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    if (!bytes.empty() && bytes.size() < 8 && (bytes.back() & 0x80) != 0)
        bits |= ~std::uint64_t{0} << (8 * bytes.size());  // sign-extend
    return BigDecimal(BigInteger(static_cast<long long>(bits)), exponent);
}

}  // namespace

void BigDecimalFormatter::Serialize(MessagePackWriter& writer, const BigDecimal& value)
{
    writer.WriteArrayHeader(2);
    // Straight into the save's bytes: an amount is written for every card and result.
    const BigInteger& mantissa = value.Mantissa();
    mantissa.WriteLittleEndianTwosComplement(writer.WriteBinHeader(mantissa.LittleEndianTwosComplementSize()));
    writer.WriteInt(value.Exponent());
}

BigDecimal BigDecimalFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.IsNextNil()) reader.Fail("typecode is null, struct not supported");
    std::span<const std::uint8_t> mantissa = ZERO_MANTISSA;
    int exponent = 0;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0)
            mantissa = reader.ReadBin();
        else if (i == 1)
            exponent = reader.ReadInt32();
        else
            reader.Skip();
    }
    BigDecimal value;
    try {
        value = mantissa.size() <= 8 ? FromSmallMantissa(mantissa, exponent)
                                     : BigDecimal::FromLittleEndianTwosComplement(mantissa, exponent);
    } catch (const std::overflow_error&) {
        // Only normalising can fail: trailing zeros that push the exponent past the 32-bit range.
        reader.Fail("An amount's exponent is out of range");
    }
    return value;
}
