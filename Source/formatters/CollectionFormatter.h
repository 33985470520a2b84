#pragma once

#include <cstdint>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// Lists, sets and maps of the save: arrays of their elements and maps of their pairs, in the
// container's order. The game never holds a null container, so nothing is written as nil; a nil
// read is reported so that the caller can put the field's default in its place.
class CollectionFormatter {
public:
    template <typename Container, typename WriteOne>
    static void SerializeArray(MessagePackWriter& writer, const Container& items, WriteOne writeOne)
    {
        writer.WriteArrayHeader(static_cast<std::uint32_t>(items.size()));
        for (const auto& item : items) writeOne(writer, item);
    }

    template <typename Map, typename WriteKey, typename WriteValue>
    static void SerializeMap(MessagePackWriter& writer, const Map& map, WriteKey writeKey, WriteValue writeValue)
    {
        writer.WriteMapHeader(static_cast<std::uint32_t>(map.size()));
        for (const auto& [key, value] : map) {
            writeKey(writer, key);
            writeValue(writer, value);
        }
    }

    // Calls readOne once per element; false (and nothing read) for nil.
    template <typename ReadOne>
    static bool DeserializeArray(MessagePackReader& reader, ReadOne readOne)
    {
        if (reader.TryReadNil()) return false;
        const std::uint32_t count = reader.ReadArrayHeader();
        for (std::uint32_t i = 0; i < count; ++i) readOne(reader);
        return true;
    }

    // The same, telling reserve the announced count first (already checked against the bytes that
    // remain and the element budget), so that the list it fills is sized once.
    template <typename Reserve, typename ReadOne>
    static bool DeserializeArray(MessagePackReader& reader, Reserve reserve, ReadOne readOne)
    {
        if (reader.TryReadNil()) return false;
        const std::uint32_t count = reader.ReadArrayHeader();
        reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) readOne(reader);
        return true;
    }

    // Calls readPair once per key and value; false (and nothing read) for nil.
    template <typename ReadPair>
    static bool DeserializeMap(MessagePackReader& reader, ReadPair readPair)
    {
        if (reader.TryReadNil()) return false;
        const std::uint32_t count = reader.ReadMapHeader();
        for (std::uint32_t i = 0; i < count; ++i) readPair(reader);
        return true;
    }
};
