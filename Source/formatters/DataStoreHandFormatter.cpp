/*
 * Converts a hand to and from an array in which position alone identifies a field, passing nested
 * parts to their own formatters. The write order and the case numbers of the read must therefore
 * stay in step. Reading starts from a newly made hand and fills it in place, so a shorter array
 * leaves the remaining parts as they are in a new hand, and surplus elements are skipped.
 */
#include "Source/formatters/DataStoreHandFormatter.h"

#include "Source/formatters/CardFormatter.h"
#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/DataStoreExpeditionFormatter.h"
#include "Source/formatters/DataStoreHandLatestResultsFormatter.h"
#include "Source/formatters/DataStoreJokerFormatter.h"
#include "Source/formatters/UpgradeLevelsFormatter.h"

void DataStoreHandFormatter::Serialize(MessagePackWriter& writer, const std::shared_ptr<DataStoreHand>& value)
{
    if (!value) {
        writer.WriteNil();
        return;
    }
    const DataStoreHand& hand = *value;
    // Must equal the number of values written below, or whatever follows the hand would be read at
    // the wrong place. A further field belongs at the end, as index 8, so that the indices in
    // existing saves keep their meaning.
    writer.WriteArrayHeader(9);
    UpgradeLevelsFormatter::Serialize(writer, hand.upgrades);
    CollectionFormatter::SerializeArray(writer, hand.deck, CardFormatter::Serialize);
    DataStoreHandLatestResultsFormatter::Serialize(writer, hand.latestResults);
    CollectionFormatter::SerializeArray(writer, hand.expeditions, DataStoreExpeditionFormatter::Serialize);
    writer.WriteInt(hand.numDiscoverExpeditions);
    writer.WriteInt(hand.numDestroyExpeditions);
    writer.WriteInt(hand.numMergeExpeditions);
    DataStoreJokerFormatter::Serialize(writer, hand.joker);
    writer.WriteInt(hand.numUpgradeExpeditions);
}

std::shared_ptr<DataStoreHand> DataStoreHandFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return nullptr;
    auto hand = std::make_shared<DataStoreHand>();
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        switch (i) {
        case 0: UpgradeLevelsFormatter::Deserialize(reader, hand->upgrades, "A hand"); break;
        case 1: CardFormatter::DeserializeDrawable(reader, hand->deck, "A hand's deck"); break;
        case 2:
            if (!DataStoreHandLatestResultsFormatter::DeserializeInto(reader, hand->latestResults))
                reader.NoteRepair("A hand's results window was nil");
            break;
        case 3: {
            // Into the hand's own list, which keeps its storage when the save holds no more
            // expeditions than a new hand has.
            std::vector<DataStoreExpedition>& expeditions = hand->expeditions;
            // The list is cleared in the callback that receives the announced length, not before
            // the call, so a nil list leaves the new hand's expeditions in place. Nil elements are
            // dropped: [a, nil, b] loads as two expeditions, with b at index 1.
            const bool present = CollectionFormatter::DeserializeArray(
                reader,
                [&](std::uint32_t announced) {
                    expeditions.clear();
                    expeditions.reserve(announced);
                },
                [&](MessagePackReader& r) {
                    if (auto expedition = DataStoreExpeditionFormatter::Deserialize(r))
                        expeditions.push_back(std::move(*expedition));
                    else
                        r.NoteRepair("A hand's expeditions held nil");
                });
            if (!present) reader.NoteRepair("A hand's expeditions were nil");
            break;
        }
        case 4: hand->numDiscoverExpeditions = reader.ReadInt32(); break;
        case 5: hand->numDestroyExpeditions = reader.ReadInt32(); break;
        case 6: hand->numMergeExpeditions = reader.ReadInt32(); break;
        case 7:
            // A slot emptied for an unknown joker type still comes back as a joker, so only nil
            // takes the other branch and leaves the new hand's joker.
            if (auto joker = DataStoreJokerFormatter::Deserialize(reader))
                hand->joker = std::move(*joker);
            else
                reader.NoteRepair("A hand's joker slot was nil");
            break;
        case 8: hand->numUpgradeExpeditions = reader.ReadInt32(); break;
        default: reader.Skip(); break;
        }
    }
    return hand;
}
