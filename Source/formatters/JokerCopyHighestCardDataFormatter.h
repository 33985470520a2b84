#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/jokers/JokerCopyHighestCardData.h"

// The copy joker's state as [copiedCard, currentlyActingAsCard]; either card may be nil.
class JokerCopyHighestCardDataFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const JokerCopyHighestCardData& value);
    static std::optional<JokerCopyHighestCardData> Deserialize(MessagePackReader& reader);
};
