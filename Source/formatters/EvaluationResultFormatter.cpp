/*
 * Saves a scored flip as a six-element array, or nil for a null pointer, and rebuilds it by
 * position in a new result. Cards, score and joker go through their own formatters, and the
 * joker's formatter is the same one that serves a hand's joker slot.
 */
#include "Source/formatters/EvaluationResultFormatter.h"

#include "Source/formatters/BigDecimalFormatter.h"
#include "Source/formatters/CardFormatter.h"
#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/DataStoreJokerFormatter.h"
#include "Source/formatters/EnumFormatter.h"

void EvaluationResultFormatter::Serialize(MessagePackWriter& writer, const std::shared_ptr<EvaluationResult>& value)
{
    if (!value) {
        writer.WriteNil();
        return;
    }
    // Counts the values below, whose order is the order of the case numbers in the read.
    writer.WriteArrayHeader(6);
    BigDecimalFormatter::Serialize(writer, value->score);
    HandTypeFormatter::Serialize(writer, value->handType);
    writer.WriteDouble(value->earnedGameTime);
    CollectionFormatter::SerializeArray(writer, value->involvedCards.Cards(), CardFormatter::Serialize);
    // Written as a float and read back as one, unlike the game time, which is a double in both
    // directions.
    writer.WriteFloat(value->multiplier);
    DataStoreJokerFormatter::Serialize(writer, value->joker);
}

std::shared_ptr<EvaluationResult> EvaluationResultFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return nullptr;
    auto result = std::make_shared<EvaluationResult>();
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        switch (i) {
        case 0: result->score = BigDecimalFormatter::Deserialize(reader); break;
        case 1: result->handType = HandTypeFormatter::DeserializeOr(reader, HandType::None, "A result's hand type"); break;
        case 2: result->earnedGameTime = reader.ReadFiniteDouble(0, "A result's game time"); break;
        case 3: {
            const auto reserve = [&](std::uint32_t cards) { result->involvedCards.Reserve(cards); };
            const bool present = CollectionFormatter::DeserializeArray(reader, reserve, [&](MessagePackReader& r) {
                // Add reports whether it took the card. A refused one is left out and noted, so
                // the list may end up shorter than the length reserved for it.
                if (!result->involvedCards.Add(CardFormatter::Deserialize(r)))
                    r.NoteRepair("A result's involved cards held nil");
            });
            if (!present) reader.NoteRepair("A result's involved cards were nil");
            break;
        }
        case 4: result->multiplier = reader.ReadFiniteFloat(0, "A result's multiplier"); break;
        // An absent joker is written as nil by the optional overload, so nil is an ordinary value
        // here and no repair is noted, unlike in a hand's joker slot.
        case 5: result->joker = DataStoreJokerFormatter::Deserialize(reader); break;
        default: reader.Skip(); break;
        }
    }
    return result;
}
