/*
 * Converts upgrade levels between a map in memory and a MessagePack map, leaving the keys to
 * UpgradeKeyFormatter and the walk over the entries to CollectionFormatter.
 */
#include "Source/formatters/UpgradeLevelsFormatter.h"

#include <string>

#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/EnumFormatter.h"

void UpgradeLevelsFormatter::Serialize(MessagePackWriter& writer, const std::map<UpgradeKey, int>& levels)
{
    CollectionFormatter::SerializeMap(writer, levels, UpgradeKeyFormatter::Serialize,
                                      [](MessagePackWriter& w, int level) { w.WriteInt(level); });
}

void UpgradeLevelsFormatter::Deserialize(MessagePackReader& reader, std::map<UpgradeKey, int>& levels,
                                         const char* owner)
{
    levels.clear();
    const bool present = CollectionFormatter::DeserializeMap(reader, [&](MessagePackReader& r) {
        const auto key = UpgradeKeyFormatter::Deserialize(r);
        // The level is read before the key is judged, so that an entry with an unknown key is
        // still consumed whole and the next read starts at the next key.
        const int level = r.ReadInt32();
        if (!key) {
            r.NoteRepair(std::string(owner) + " held a level of an unknown upgrade");
            return;
        }
        if (!levels.emplace(*key, level).second) r.Fail("An upgrade map repeats a key");
    });
    if (!present) reader.NoteRepair(std::string(owner) + "'s levels were nil");
}
