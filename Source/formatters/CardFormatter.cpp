/*
 * Writes a card as a five-element array and reads it back by position, so a shorter array leaves
 * the remaining fields at their defaults and extra elements are skipped. Bad list contents are
 * dropped and noted as repairs instead of ending the read. DeserializeDrawable builds on the
 * single-card read and filters its results.
 */
#include "Source/formatters/CardFormatter.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "Source/formatters/BigDecimalFormatter.h"
#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/EnumFormatter.h"

namespace {

// The items of a list being read. Lists that fit inside a card are read into a buffer on the
// stack; only a longer one (a save with repeated items) is read into storage of its own, which the
// list then keeps.
template <typename E>
struct ReadItems {
    std::array<E, CardList<E>::INLINE_CAPACITY> buffer;
    std::size_t filled = 0;
    std::vector<E> longList;

    CardList<E> ToList()
    {
        // Capacity, not size, tells which storage was chosen: a long list whose items were all
        // unknown is still taken from longList, and comes out empty.
        if (longList.capacity() > 0) return CardList<E>(std::move(longList));
        return CardList<E>(std::span<const E>(buffer.data(), filled));
    }
};

template <typename Formatter, typename E>
void ReadList(MessagePackReader& reader, ReadItems<E>& items, const char* field)
{
    // Runs before the first item, so the announced count settles the storage for the whole list.
    // With room for 4 items, a count of 4 stays in the buffer and 5 goes to longList; filled
    // therefore cannot run past the buffer.
    const auto reserve = [&](std::uint32_t count) {
        if (count > items.buffer.size()) items.longList.reserve(count);
    };
    const bool present = CollectionFormatter::DeserializeArray(reader, reserve, [&](MessagePackReader& r) {
        if (const auto item = Formatter::Deserialize(r)) {
            if (items.longList.capacity() > 0)
                items.longList.push_back(*item);
            else
                items.buffer[items.filled++] = *item;
        } else {
            r.NoteRepair(std::string("A card's ") + field + " list held an unknown number");
        }
    });
    if (!present) reader.NoteRepair(std::string("A card's ") + field + " list was nil");
}

}  // namespace

void CardFormatter::Serialize(MessagePackWriter& writer, const std::shared_ptr<const Card>& card)
{
    if (!card) {
        writer.WriteNil();
        return;
    }
    // The five writes below must match this count and keep the order of the cases in Deserialize.
    writer.WriteArrayHeader(5);
    CollectionFormatter::SerializeArray(writer, card->Suit, [](MessagePackWriter& w, Suit suit) {
        SuitFormatter::Serialize(w, suit);
    });
    CollectionFormatter::SerializeArray(writer, card->Value, [](MessagePackWriter& w, Value value) {
        ValueFormatter::Serialize(w, value);
    });
    CardRarityFormatter::Serialize(writer, card->Rarity);
    CardPowerTypeFormatter::Serialize(writer, card->CardPowerType);
    BigDecimalFormatter::Serialize(writer, card->CardPower);
}

std::shared_ptr<const Card> CardFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return nullptr;
    ReadItems<Suit> suits;
    ReadItems<Value> values;
    CardRarity rarity = CardRarity::None;
    CardPowerType powerType = CardPowerType::None;
    BigDecimal power;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        switch (i) {
        case 0: ReadList<SuitFormatter>(reader, suits, "suit"); break;
        case 1: ReadList<ValueFormatter>(reader, values, "value"); break;
        case 2: rarity = CardRarityFormatter::DeserializeOr(reader, CardRarity::None, "A card's rarity"); break;
        case 3:
            powerType = CardPowerTypeFormatter::DeserializeOr(reader, CardPowerType::None, "A card's power type");
            break;
        case 4: power = BigDecimalFormatter::Deserialize(reader); break;
        // Each element has to be consumed even when it is not used, or whatever follows the card
        // would be read from the wrong place.
        default: reader.Skip(); break;
        }
    }
    return std::make_shared<const Card>(suits.ToList(), values.ToList(), rarity, powerType, std::move(power));
}

void CardFormatter::DeserializeDrawable(MessagePackReader& reader, std::vector<std::shared_ptr<const Card>>& cards,
                                        const char* field)
{
    // Clearing first means a nil list leaves cards empty rather than holding its earlier contents.
    cards.clear();
    const auto reserve = [&](std::uint32_t count) { cards.reserve(count); };
    const bool present = CollectionFormatter::DeserializeArray(reader, reserve, [&](MessagePackReader& r) {
        auto card = Deserialize(r);
        // The card is moved only in this branch, so the message below can still test it to tell
        // nil from a card without a value.
        if (card && !card->Value.empty())
            cards.push_back(std::move(card));
        else
            r.NoteRepair(std::string(field) + " held " + (card ? "a card without a value" : "nil"));
    });
    if (!present) reader.NoteRepair(std::string(field) + " was nil");
}
