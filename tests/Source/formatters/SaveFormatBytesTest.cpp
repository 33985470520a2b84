/*
 * Pins the exact bytes of the save format, from single integers through amounts and jokers to the
 * layout of a new store. Each value is written to its own writer and compared as spaced hex, so a
 * failure shows which byte moved. A changed expectation here means that existing saves would be
 * laid out differently from new ones.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Source/formatters/BigDecimalFormatter.h"
#include "Source/formatters/DataStoreHandTypeStatsFormatter.h"
#include "Source/formatters/DataStoreJokerFormatter.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/formatters/SaveFixtures.h"

using SaveFixtures::ToHex;

namespace {

template <typename Write>
std::string Encode(Write write)
{
    MessagePackWriter writer;
    write(writer);
    return ToHex(writer.Bytes());
}

}  // namespace

TEST(SaveFormatBytes, RecordExamples)
{
    struct Case {
        std::string name;
        std::string got;
        std::string want;
    };
    const auto amount = [](const BigDecimal& value) {
        return Encode([&](MessagePackWriter& w) { BigDecimalFormatter::Serialize(w, value); });
    };
    const auto joker = [](const DataStoreJoker& value) {
        return Encode([&](MessagePackWriter& w) { DataStoreJokerFormatter::Serialize(w, value); });
    };
    // An amount is a pair of mantissa bytes, lowest first in two's complement, and a power of ten.
    // So 1.5 is 15 (0f) with -1 (ff), and 255 needs a second byte 00 because ff alone means -1. A
    // joker is its type and then nil, or a pair of a fixed-width tag and the data: tag 0 for no
    // data, 1 for a streak, 2 for a bonus, where 300 becomes cd 01 2c.
    const Case cases[] = {
        {"0", amount(BigDecimal(0)), "92 c4 01 00 00"},
        {"1.5", amount(BigDecimal(BigInteger(15), -1)), "92 c4 01 0f ff"},
        {"255", amount(BigDecimal(255)), "92 c4 02 ff 00 00"},
        {"-1", amount(BigDecimal(-1)), "92 c4 01 ff 00"},
        {"-128", amount(BigDecimal(-128)), "92 c4 01 80 00"},
        {"-129", amount(BigDecimal(-129)), "92 c4 02 7f ff 00"},
        {"stats", Encode([](MessagePackWriter& w) {
             DataStoreHandTypeStatsFormatter::Serialize(w, DataStoreHandTypeStats{BigDecimal(0), 3});
         }),
         "92 92 c4 01 00 00 03"},
        {"empty joker slot", joker(DataStoreJoker{}), "92 00 c0"},
        {"no-data joker", joker(DataStoreJoker{JokerType::FourFlushJoker, JokerNoData{}}), "92 03 92 d2 00 00 00 00 90"},
        {"streak joker", joker(DataStoreJoker{JokerType::StreakMultiplier, JokerStreakData{2, HandType::Pair}}),
         "92 1b 92 d2 00 00 00 01 92 02 02"},
        {"bonus joker", joker(DataStoreJoker{JokerType::IncrementalBonusFlush, JokerIncrementalBonusData{300}}),
         "92 21 92 d2 00 00 00 02 91 cd 01 2c"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(SaveFormatBytes, IntegersTakeTheirShortestFormAndFloatsTheirFullWidth)
{
    struct Case {
        std::int32_t value;
        std::string want;
    };
    // Non-negative values take the unsigned forms, so 128 is cc 80 rather than a signed 16-bit
    // value; negatives below -32 take the signed forms.
    const Case cases[] = {
        {0, "00"},
        {127, "7f"},
        {128, "cc 80"},
        {255, "cc ff"},
        {256, "cd 01 00"},
        {65536, "ce 00 01 00 00"},
        {std::numeric_limits<std::int32_t>::max(), "ce 7f ff ff ff"},
        {-1, "ff"},
        {-32, "e0"},
        {-33, "d0 df"},
        {-129, "d1 ff 7f"},
        {-32769, "d2 ff ff 7f ff"},
        {std::numeric_limits<std::int32_t>::min(), "d2 80 00 00 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Encode([&](MessagePackWriter& w) { w.WriteInt(c.value); }), c.want) << c.value;

    // Unlike integers, zero is not shortened here: a double stays at nine bytes and a float at
    // five, prefix included. The fixed integer likewise keeps five bytes for 3.
    EXPECT_EQ(Encode([](MessagePackWriter& w) { w.WriteDouble(0); }), "cb 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Encode([](MessagePackWriter& w) { w.WriteDouble(1.5); }), "cb 3f f8 00 00 00 00 00 00");
    EXPECT_EQ(Encode([](MessagePackWriter& w) { w.WriteFloat(0); }), "ca 00 00 00 00");
    EXPECT_EQ(Encode([](MessagePackWriter& w) { w.WriteFloat(2.5f); }), "ca 40 20 00 00");
    EXPECT_EQ(Encode([](MessagePackWriter& w) { w.WriteFixedInt32(3); }), "d2 00 00 00 03");
}

TEST(SaveFormatBytes, NewStoreLayout)
{
    const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(DataStore());
    // Byte n starts at character 3n, and k bytes span 3k - 1 characters, hence the offsets below.
    // The first twelve bytes end with the upgrade key; the next four are its level and the deck's
    // header, where 0x34 is 52.
    const std::string hex = ToHex(bytes);
    // The root array of 21, then the legacy balance 0, then one hand of 9 fields whose upgrade map
    // holds exactly NumCardsInHand -> 1 and whose deck holds the 52 default cards.
    EXPECT_EQ(hex.substr(0, 3 * 12 - 1), "dc 00 15 92 c4 01 00 00 91 99 81 00");
    EXPECT_EQ(hex.substr(3 * 12, 3 * 4 - 1), "01 dc 00 34");
    // It ends with the shop, the damage, the runes, the rune store, isAscending, the chips and the
    // ascension level: ... 0 damage, [0, lowest double], [{}], false, 0, 0.
    EXPECT_EQ(ToHex(std::vector<std::uint8_t>(bytes.end() - 25, bytes.end())),
              "92 c4 01 00 00 92 00 cb ff ef ff ff ff ff ff ff 91 80 c2 92 c4 01 00 00 00");
}
