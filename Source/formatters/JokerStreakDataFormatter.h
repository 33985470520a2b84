/*
 * Declares the pair that turns a JokerStreakData into MessagePack through a writer and back
 * through a reader, where reading may yield nothing.
 */
#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/jokers/JokerStreakData.h"

// A streak joker's state as [streakSize, lastHandType].
class JokerStreakDataFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const JokerStreakData& value);
    static std::optional<JokerStreakData> Deserialize(MessagePackReader& reader);
};
