/*
 * Writes the whole game state as one flat array and reads it back by position, with ReadField
 * handling one element per call. Damage is met in two ways: nil records and unknown enum values
 * are noted as repairs, then replaced or dropped, while repeated map keys and a nil state fail the
 * read. Once all the fields are in, Deserialize makes sure that a game in progress has a hand.
 */
#include "Source/formatters/DataStoreFormatter.h"

#include <string>

#include "Source/EvaluationResult.h"
#include "Source/formatters/BigDecimalFormatter.h"
#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/DataStoreAchievementProgressFormatter.h"
#include "Source/formatters/DataStoreHandFormatter.h"
#include "Source/formatters/DataStoreHandTypeStatsFormatter.h"
#include "Source/formatters/DataStoreJokerShopFormatter.h"
#include "Source/formatters/DataStoreQuestSlotFormatter.h"
#include "Source/formatters/DataStoreRunesFormatter.h"
#include "Source/formatters/EnumFormatter.h"
#include "Source/formatters/EvaluationResultFormatter.h"
#include "Source/formatters/UpgradeContainerFormatter.h"

namespace {

// Has to equal the number of writes in Serialize, whose order matches cases 0 to 20 of ReadField.
// A position is all that identifies a field in a save, so a new field belongs at the end, with the
// next index; inserting one earlier would shift the meaning of existing saves.
constexpr std::uint32_t FIELD_COUNT = 21;

void WriteAmounts(MessagePackWriter& writer, const std::map<CurrencyType, BigDecimal>& amounts)
{
    CollectionFormatter::SerializeMap(writer, amounts, CurrencyTypeFormatter::Serialize, BigDecimalFormatter::Serialize);
}

// Adds the pairs to amounts without clearing it first, so a currency already in the map counts as
// a repeat too.
void ReadAmounts(MessagePackReader& reader, std::map<CurrencyType, BigDecimal>& amounts, const char* field)
{
    const bool present = CollectionFormatter::DeserializeMap(reader, [&](MessagePackReader& r) {
        const auto currency = CurrencyTypeFormatter::Deserialize(r);
        // The amount is read before the currency is checked. Returning on an unknown currency with
        // its amount unread would make the next pair start in the middle of this one.
        BigDecimal amount = BigDecimalFormatter::Deserialize(r);
        if (!currency) {
            r.NoteRepair(std::string(field) + " held an unknown currency");
            return;
        }
        // emplace leaves an existing entry alone and reports false, so two balances for one
        // currency fail the read instead of one of them silently winning.
        if (!amounts.emplace(*currency, std::move(amount)).second) r.Fail(std::string(field) + " repeats a currency");
    });
    if (!present) reader.NoteRepair(std::string(field) + " were nil");
}

// A record that the store cannot do without: nil becomes a new one.
template <typename T>
void Mend(MessagePackReader& reader, std::optional<T> read, T& field, const char* name)
{
    if (read)
        field = std::move(*read);
    else
        reader.NoteRepair(std::string(name) + " was nil");
}

// Fills a list of shared objects and leaves out the nil ones, so the result holds no null
// pointers. From three entries of which the second is nil, two remain in their order. A nil list
// ends up empty.
template <typename T, typename ReadOne>
void ReadReferences(MessagePackReader& reader, std::vector<std::shared_ptr<T>>& items, ReadOne readOne,
                    const char* field)
{
    items.clear();
    const auto reserve = [&](std::uint32_t count) { items.reserve(count); };
    const bool present = CollectionFormatter::DeserializeArray(reader, reserve, [&](MessagePackReader& r) {
        if (auto item = readOne(r))
            items.push_back(std::move(item));
        else
            r.NoteRepair(std::string(field) + " held nil");
    });
    if (!present) reader.NoteRepair(std::string(field) + " were nil");
}

// Consumes the one element at index, whichever case is taken, so that the next call starts at the
// next field.
void ReadField(MessagePackReader& reader, DataStore& ds, std::uint32_t index)
{
    switch (index) {
    case 0: ds.primaryCurrencyAmount = BigDecimalFormatter::Deserialize(reader); break;
    case 1: ReadReferences(reader, ds.hands, DataStoreHandFormatter::Deserialize, "The hands"); break;
    case 2: Mend(reader, DataStoreGlobalUpgradesFormatter::Deserialize(reader, "The global store"), ds.globalUpgrades, "The global store"); break;
    case 3: ds.elapsedGameTime = reader.ReadFiniteDouble(0, "The game clock"); break;
    case 4: {
        // A dialog listed twice is accepted here, unlike a repeated key in the maps.
        ds.seenDialogs.clear();
        const bool present = CollectionFormatter::DeserializeArray(reader, [&](MessagePackReader& r) {
            if (const auto key = CharacterDialogKeyFormatter::Deserialize(r))
                ds.seenDialogs.insert(*key);
            else
                r.NoteRepair("The seen dialogs held an unknown dialog");
        });
        if (!present) reader.NoteRepair("The seen dialogs were nil");
        break;
    }
    case 5: ds.totalEarnings = BigDecimalFormatter::Deserialize(reader); break;
    case 6: ReadReferences(reader, ds.bestHands, EvaluationResultFormatter::Deserialize, "The best hands"); break;
    case 7: ReadReferences(reader, ds.quests, DataStoreQuestSlotFormatter::Deserialize, "The quest slots"); break;
    case 8: ReadAmounts(reader, ds.currencies, "The balances"); break;
    case 9: ReadAmounts(reader, ds.totalCurrencyEarnings, "The lifetime totals"); break;
    case 10:
        Mend(reader, DataStoreAscensionUpgradesFormatter::Deserialize(reader, "The ascension store"),
             ds.ascensionUpgrades, "The ascension store");
        break;
    case 11: ds.totalElapsedGameTime = reader.ReadFiniteDouble(0, "The total game clock"); break;
    case 12: {
        // Key and value are both read before either is checked, which keeps the pairs aligned when
        // an entry is dropped. An unknown objective loses its progress; a known one with nil
        // progress keeps its entry, with a fresh record.
        const bool present = CollectionFormatter::DeserializeMap(reader, [&](MessagePackReader& r) {
            const auto type = QuestObjectiveTypeFormatter::Deserialize(r);
            auto progress = DataStoreAchievementProgressFormatter::Deserialize(r);
            if (!type) {
                r.NoteRepair("The achievements held an unknown objective");
                return;
            }
            if (!progress) r.NoteRepair("An achievement's progress was nil");
            if (!ds.achievementsByObjective.emplace(*type, progress.value_or(DataStoreAchievementProgress{})).second)
                r.Fail("The achievements repeat an objective");
        });
        if (!present) reader.NoteRepair("The achievements were nil");
        break;
    }
    case 13: {
        // Follows the same rules as the achievements: an unknown hand type is dropped after its
        // statistics are read, nil statistics become new ones, and a repeated type fails the read.
        const bool present = CollectionFormatter::DeserializeMap(reader, [&](MessagePackReader& r) {
            const auto type = HandTypeFormatter::Deserialize(r);
            auto stats = DataStoreHandTypeStatsFormatter::Deserialize(r);
            if (!type) {
                r.NoteRepair("The hand statistics held an unknown hand type");
                return;
            }
            if (!stats) r.NoteRepair("A hand type's statistics were nil");
            if (!ds.handTypeStats.emplace(*type, stats ? std::move(*stats) : DataStoreHandTypeStats{}).second)
                r.Fail("The hand statistics repeat a hand type");
        });
        if (!present) reader.NoteRepair("The hand statistics were nil");
        break;
    }
    case 14: Mend(reader, DataStoreJokerShopFormatter::Deserialize(reader), ds.jokerShop, "The joker shop"); break;
    case 15: ds.jokerDamageTaken = BigDecimalFormatter::Deserialize(reader); break;
    case 16: Mend(reader, DataStoreRunesFormatter::Deserialize(reader), ds.runes, "The rune collectors"); break;
    case 17:
        Mend(reader, DataStoreRuneUpgradesFormatter::Deserialize(reader, "The rune store"), ds.runeUpgrades,
             "The rune store");
        break;
    case 18: ds.isAscending = reader.ReadBool(); break;
    case 19: ds.chipsEarnedFromAscension = BigDecimalFormatter::Deserialize(reader); break;
    case 20: ds.AscensionLevel = reader.ReadInt32(); break;
    // Fields past the last known index are passed over, so a longer array can still be read.
    default: reader.Skip(); break;
    }
}

}  // namespace

void DataStoreFormatter::Serialize(MessagePackWriter& writer, const DataStore& ds)
{
    // Each write below fills the next position, so swapping two of them would put values into the
    // wrong fields on loading.
    writer.WriteArrayHeader(FIELD_COUNT);
    BigDecimalFormatter::Serialize(writer, ds.primaryCurrencyAmount);
    CollectionFormatter::SerializeArray(writer, ds.hands, DataStoreHandFormatter::Serialize);
    DataStoreGlobalUpgradesFormatter::Serialize(writer, ds.globalUpgrades);
    writer.WriteDouble(ds.elapsedGameTime);
    CollectionFormatter::SerializeArray(writer, ds.seenDialogs, CharacterDialogKeyFormatter::Serialize);
    BigDecimalFormatter::Serialize(writer, ds.totalEarnings);
    CollectionFormatter::SerializeArray(writer, ds.bestHands, EvaluationResultFormatter::Serialize);
    CollectionFormatter::SerializeArray(writer, ds.quests, DataStoreQuestSlotFormatter::Serialize);
    WriteAmounts(writer, ds.currencies);
    WriteAmounts(writer, ds.totalCurrencyEarnings);
    DataStoreAscensionUpgradesFormatter::Serialize(writer, ds.ascensionUpgrades);
    writer.WriteDouble(ds.totalElapsedGameTime);
    CollectionFormatter::SerializeMap(writer, ds.achievementsByObjective, QuestObjectiveTypeFormatter::Serialize,
                                      DataStoreAchievementProgressFormatter::Serialize);
    CollectionFormatter::SerializeMap(writer, ds.handTypeStats, HandTypeFormatter::Serialize,
                                      DataStoreHandTypeStatsFormatter::Serialize);
    DataStoreJokerShopFormatter::Serialize(writer, ds.jokerShop);
    BigDecimalFormatter::Serialize(writer, ds.jokerDamageTaken);
    DataStoreRunesFormatter::Serialize(writer, ds.runes);
    DataStoreRuneUpgradesFormatter::Serialize(writer, ds.runeUpgrades);
    writer.WriteBool(ds.isAscending);
    BigDecimalFormatter::Serialize(writer, ds.chipsEarnedFromAscension);
    writer.WriteInt(ds.AscensionLevel);
}

DataStore DataStoreFormatter::Deserialize(MessagePackReader& reader)
{
    // Nested records can be replaced when they are nil, but without the state itself there is
    // nothing to repair, so the read fails.
    if (reader.IsNextNil()) reader.Fail("The save holds no game state (nil)");
    // Fields that a shorter array does not reach keep the values given here. The hands are settled
    // after the loop.
    DataStore ds{DataStore::WithoutHands{}};
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) ReadField(reader, ds, i);
    // A save from before the hands were written keeps the new store's hand.
    if (count < 2) ds.hands = DataStore::GetDefaultHands();
    // A game in progress needs a hand to play; an ascension is saved without any until it ends.
    if (ds.hands.empty() && !ds.isAscending) {
        // This check has to wait for the whole loop, since the hands are field 1 but isAscending
        // is field 18. A save whose hand list holds only nil entries comes out of ReadReferences
        // empty and, unless it is ascending, gets the default hands here.
        reader.NoteRepair("The store held no hand; it was given a new one");
        ds.hands = DataStore::GetDefaultHands();
    }
    return ds;
}
