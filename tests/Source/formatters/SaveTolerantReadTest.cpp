/*
 * Gives the loader encodings that differ from what the writer produces, and checks which are
 * filled in with defaults, which have their extra parts skipped and which are refused. Some tests
 * patch the bytes of a serialized store, after asserting that the layout is the one the patch
 * relies on. Others run a single formatter over a few hand-written bytes, where AtEnd shows that
 * it consumed its whole value.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Source/formatters/BigDecimalFormatter.h"
#include "Source/formatters/DataStoreJokerFormatter.h"
#include "Source/formatters/DataStoreRunesFormatter.h"
#include "Source/formatters/IDataStoreJokerStoredDataFormatter.h"
#include "Source/formatters/QuestDefinitionFormatter.h"
#include "Source/formatters/QuestFormatter.h"
#include "Source/formatters/SaveFormatError.h"
#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/formatters/SaveFixtures.h"

using SaveFixtures::Hex;

TEST(SaveTolerantRead, ShorterRootKeepsDefaultsAndLongerRootIgnoresExtras)
{
    std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(SaveFixtures::BuildFullStore());
    // 0xdc starts a MessagePack array whose count follows in two bytes, high byte first. With 21
    // fields the low byte is bytes[2], so changing that byte alone changes the count.
    ASSERT_EQ(bytes[0], 0xdc);
    ASSERT_EQ(bytes[2], 21);
    ASSERT_EQ(bytes.back(), 7);  // AscensionLevel, the last field

    // The value 7 takes a single byte, so cutting one byte removes exactly the last field, and the
    // count drops to 20 to match. The field then keeps its default of 0, while isAscending still
    // comes from the save.
    std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 1);
    shorter[2] = 20;
    const SaveReadResult twenty = SaveSerializer::Deserialize(shorter);
    ASSERT_TRUE(twenty.IsReadable()) << twenty.error;
    EXPECT_EQ(twenty.store->AscensionLevel, 0);
    EXPECT_TRUE(twenty.store->isAscending);

    std::vector<std::uint8_t> longer = bytes;
    longer[2] = 22;
    const auto extra = Hex("93 a3 61 62 63 c0 de 00 01 01 92");  // ["abc", nil, {1: [1, 2]}]
    longer.insert(longer.end(), extra.begin(), extra.end());
    // The two elements of the inner array, whose header 92 ends the bytes above. The loader has to
    // step through the nested values to skip the extra field, and would run out of input without
    // these.
    longer.insert(longer.end(), {0x01, 0x02});
    const SaveReadResult twentyTwo = SaveSerializer::Deserialize(longer);
    ASSERT_TRUE(twentyTwo.IsReadable()) << twentyTwo.error;
    EXPECT_EQ(twentyTwo.store->AscensionLevel, 7);
    EXPECT_EQ(twentyTwo.repairCount, 0u);
}

// An array of one element holds just the definition. The quest's objectives must then be built
// from it, in the same order, with no progress and the reward unclaimed.
TEST(SaveTolerantRead, QuestSavedWithItsDefinitionAloneGetsFreshObjectives)
{
    QuestDefinition definition;
    definition.objectives = {QuestObjectiveDefinition{QuestObjectiveType::ScorePair, 90},
                             QuestObjectiveDefinition{QuestObjectiveType::FlipCard, 1050}};
    MessagePackWriter writer;
    writer.WriteArrayHeader(1);
    QuestDefinitionFormatter::Serialize(writer, definition);
    MessagePackReader reader(writer.Bytes());
    const auto quest = QuestFormatter::Deserialize(reader);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->objectives.size(), 2u);
    EXPECT_EQ(quest->objectives[1].definition.questObjectiveType, QuestObjectiveType::FlipCard);
    EXPECT_EQ(quest->objectives[1].progress, 0.0f);
    EXPECT_FALSE(quest->isRewardClaimed);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(SaveTolerantRead, Values)
{
    // Each amount is an array of a mantissa, little-endian with a length before it, and an
    // exponent. In the first case dc 05 is 0x05dc, or 1500. A missing exponent counts as 0, a
    // third element is skipped, and a zero amount drops its exponent. The nine-byte mantissa is 10
    // to the power 20, too large for 64 bits; with fe as exponent -2 it gives 1E18.
    struct Case {
        const char* name;
        std::string hex;
        std::string want;
    };
    // Amounts are normalised on load: mantissa 1500, exponent 0 is 15E2.
    const Case amounts[] = {
        {"unnormalised", "92 c4 02 dc 05 00", "15E2"},
        {"mantissa only", "91 c4 01 05", "5E0"},
        {"empty array", "90", "0E0"},
        {"extra element", "93 c4 01 0f ff c3", "15E-1"},
        {"empty mantissa", "92 c4 00 03", "0E0"},
        {"nine-byte mantissa", "92 c4 09 00 00 10 63 2d 5e c7 6b 05 fe", "1E18"},
    };
    for (const auto& c : amounts) {
        const auto bytes = Hex(c.hex);
        MessagePackReader reader(bytes);
        EXPECT_EQ(BigDecimalFormatter::Deserialize(reader).ToString(), c.want) << c.name;
    }

    // A double saved as an integer reads as that number.
    const auto runes = Hex("92 05 00");
    MessagePackReader reader(runes);
    const auto read = DataStoreRunesFormatter::Deserialize(reader);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->runeCollectors, 5);
    EXPECT_EQ(read->currentMissionStartGameTime, 0.0);
}

TEST(SaveTolerantRead, UnionTagsOutsideTheTableGiveNoState)
{
    // Reads as joker type 5 with the union [7, [1, 2]], the tag 7 being written as a 32-bit
    // integer. No state belongs to that tag, so its payload is skipped and the joker keeps its
    // type without data.
    const auto slot = Hex("92 05 92 d2 00 00 00 07 92 01 02");
    MessagePackReader reader(slot);
    const auto joker = DataStoreJokerFormatter::Deserialize(reader);
    ASSERT_TRUE(joker);
    EXPECT_EQ(joker->jokerType, JokerType::CommunityCardAceHeart);
    EXPECT_FALSE(joker->jokerData);
    EXPECT_TRUE(reader.AtEnd());

    // Tags are read in any integer form; JokerNoData accepts whatever value it is given.
    const auto shortTag = Hex("92 00 c3");
    MessagePackReader shortReader(shortTag);
    const auto data = IDataStoreJokerStoredDataFormatter::Deserialize(shortReader);
    ASSERT_TRUE(data);
    EXPECT_TRUE(std::holds_alternative<JokerNoData>(*data));
}

// Unlike an unknown tag, which costs a joker just its data, a union with the wrong number of
// elements makes the whole save unreadable.
TEST(SaveTolerantRead, UnionOfThreeFailsTheWholeLoad)
{
    DataStore store;
    store.hands[0]->joker = DataStoreJoker{JokerType::FourFlushJoker, JokerNoData{}};
    std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(store);
    // Joker type 3 followed by the union [0, []]. The byte at offset 2 is the union's array
    // header, which is raised from two elements to three.
    const auto slot = Hex("92 03 92 d2 00 00 00 00 90");
    const auto at = std::search(bytes.begin(), bytes.end(), slot.begin(), slot.end());
    ASSERT_NE(at, bytes.end());
    *(at + 2) = 0x93;
    // Supplies the third element, so the bytes still parse as MessagePack and the element count is
    // what the loader objects to. The header is patched first because the insertion invalidates
    // the iterator.
    bytes.insert(at + slot.size(), 0x00);

    const SaveReadResult read = SaveSerializer::Deserialize(bytes);
    EXPECT_FALSE(read.IsReadable());
    EXPECT_NE(read.error.find("Invalid Union data was detected. Type:global::IDataStoreJokerStoredData"),
              std::string::npos)
        << read.error;
}
