/*
 * Tests CardList, which keeps a few items inside itself and has to behave the same when there are
 * more, and the reading and writing of cards that contain such lists. Two kinds of sameness are
 * kept apart: == compares the items, while IsSameList and Identity tell whether one list was
 * copied from the other. The serialization tests send cards through CardFormatter and also feed it
 * handwritten bytes with unknown values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Card.h"
#include "Source/CardList.h"
#include "Source/formatters/CardFormatter.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

namespace {

// Lists around the size a card holds inside itself: empty, one item, full, one past, and a long
// list of repeats.
std::vector<std::vector<Value>> ValueListsAroundTheInlineSize()
{
    // One of every value, so VALUE_MAX + 1 items. The list after it adds one more, to step over
    // the edge.
    std::vector<Value> full;
    for (int v = 0; v <= VALUE_MAX; ++v)
        full.push_back(static_cast<Value>(v));
    std::vector<Value> onePast = full;
    onePast.push_back(Value::Ace);
    std::vector<Value> repeats;
    for (int i = 0; i < 60; ++i)
        repeats.push_back(static_cast<Value>(i % 3));
    return {{}, {Value::Queen}, full, onePast, repeats};
}

// Works out the expected bit set on its own: bit n stands for value n, and repeats set the same
// bit again. The 60 repeats of values 0, 1 and 2 give 7.
std::uint32_t BitsOf(const std::vector<Value>& values)
{
    std::uint32_t bits = 0;
    for (Value value : values)
        bits |= 1u << static_cast<int>(value);
    return bits;
}

}  // namespace

TEST(CardList, KeepsItemsOfAnyLengthAndCopiesAreTheSameList)
{
    for (const std::vector<Value>& items : ValueListsAroundTheInlineSize()) {
        const std::string name = std::to_string(items.size()) + " items";
        const CardList<Value> list(items);
        EXPECT_EQ(list.Items(), items) << name;
        EXPECT_EQ(std::vector<Value>(list.begin(), list.end()), items) << name;
        EXPECT_EQ(list.size(), items.size()) << name;
        EXPECT_EQ(list.Bits(), BitsOf(items)) << name;
        EXPECT_EQ(CardList<Value>(std::span<const Value>(items)).Items(), items) << name;

        // Copy construction and assignment are separate paths, and both must carry the identity
        // along with the items, also for lists that are too long to be held inside.
        const CardList<Value> copy = list;
        CardList<Value> assigned;
        assigned = list;
        EXPECT_TRUE(copy.IsSameList(list)) << name;
        EXPECT_TRUE(assigned.IsSameList(list)) << name;
        EXPECT_EQ(assigned.Identity(), list.Identity()) << name;
        EXPECT_EQ(assigned.Items(), items) << name;

        // Built again from the same items: equal, but a list of its own.
        const CardList<Value> again(items);
        EXPECT_TRUE(again == list) << name;
        EXPECT_FALSE(again.IsSameList(list)) << name;
        EXPECT_NE(again.Identity(), list.Identity()) << name;
    }
    // Even two empty lists are different lists when each was made on its own.
    EXPECT_FALSE(CardList<Suit>().IsSameList(CardList<Suit>()));
}

TEST(CardList, ListsThatDifferOnlyPastTheInlineSizeAreNotEqual)
{
    // The two lists differ only in their last item, which lies past the inline part, so comparing
    // just that part would call them equal.
    std::vector<Suit> longer(CardList<Suit>::INLINE_CAPACITY + 3, Suit::Cup);
    const CardList<Suit> a(longer);
    longer.back() = Suit::Sword;
    const CardList<Suit> b(longer);
    EXPECT_FALSE(a == b);
    // Removing the changed item leaves only cups, so this list matches the start of the first one
    // and differs in length alone.
    longer.pop_back();
    EXPECT_FALSE(a == CardList<Suit>(longer));
}

TEST(CardList, ACardWithLongListsReadsBackWhole)
{
    for (const std::vector<Value>& values : ValueListsAroundTheInlineSize()) {
        // One suit more than there are values, so the two lists have different lengths and a
        // mix-up between them would show. The suit list is also never empty, even when the values
        // are.
        const std::vector<Suit> suits(values.size() + 1, Suit::Coin);
        const auto card = std::make_shared<const Card>(CardList<Suit>(suits), CardList<Value>(values),
                                                       CardRarity::Rare, CardPowerType::Magic, 7);
        MessagePackWriter writer;
        CardFormatter::Serialize(writer, card);
        const std::vector<std::uint8_t> bytes = writer.TakeBytes();
        MessagePackReader reader(bytes);
        const auto read = CardFormatter::Deserialize(reader);
        ASSERT_TRUE(read) << values.size();
        EXPECT_EQ(*read, *card) << values.size();
        // A card that was read back equals the original but is a new card, not the same one.
        EXPECT_FALSE(read->IsSameCard(*card)) << values.size();
    }
}

TEST(CardList, ALongListWhoseUnknownItemsAreDroppedStillReadsBack)
{
    // Announced longer than a card holds, but short enough once the unknown numbers are gone.
    struct Case {
        int known;
        int unknown;
    };
    for (const Case c : {Case{VALUE_MAX + 1, 5}, Case{3, 40}, Case{0, 30}, Case{VALUE_MAX + 1, 0}}) {
        MessagePackWriter writer;
        // The card is written by hand with just two fields, suits and then values; the reader has
        // to accept that the others are absent.
        writer.WriteArrayHeader(2);
        writer.WriteArrayHeader(1);
        writer.WriteInt(static_cast<int>(Suit::Coin));
        // The header announces known and unknown items together. For 3 known and 40 unknown it
        // says 43, although only 3 are kept.
        writer.WriteArrayHeader(static_cast<std::uint32_t>(c.known + c.unknown));
        // Known and unknown numbers alternate while both last.
        std::vector<Value> expected;
        int unknownWritten = 0;
        for (int i = 0; i < c.known + c.unknown; ++i) {
            const int knownWritten = static_cast<int>(expected.size());
            // Unknown numbers go to odd places while there are any, and fill the rest once the
            // known ones run out. With 3 known and 40 unknown the order is known, 99, known, 99,
            // known, then only 99.
            if (unknownWritten < c.unknown && (i % 2 == 1 || knownWritten == c.known)) {
                writer.WriteInt(99);
                ++unknownWritten;
                continue;
            }
            const auto value = static_cast<Value>(knownWritten % (VALUE_MAX + 1));
            writer.WriteInt(static_cast<int>(value));
            expected.push_back(value);
        }
        const std::vector<std::uint8_t> bytes = writer.TakeBytes();
        MessagePackReader reader(bytes);
        const auto read = CardFormatter::Deserialize(reader);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Value.Items(), expected) << c.known << " known, " << c.unknown << " unknown";
        EXPECT_EQ(read->Suit.Items(), std::vector<Suit>{Suit::Coin});
        // Each dropped number counts as one repair, so a list without unknown items must report
        // none.
        EXPECT_EQ(reader.RepairCount(), static_cast<std::size_t>(c.unknown));
        // Dropped items must still be read past; otherwise whatever follows would be read from the
        // wrong place.
        EXPECT_TRUE(reader.AtEnd());
    }
}
