#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/jokers/JokerNoData.h"

// The state of a joker that keeps none: an empty array.
class JokerNoDataFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const JokerNoData& value);
    // Nothing for nil; any other value is skipped whole and gives a new record.
    static std::optional<JokerNoData> Deserialize(MessagePackReader& reader);
};
