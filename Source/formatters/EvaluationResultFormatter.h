#pragma once

#include <memory>

#include "Source/EvaluationResult.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// A scored flip as [score, handType, earnedGameTime, involvedCards, multiplier, joker].
class EvaluationResultFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const std::shared_ptr<EvaluationResult>& value);
    // Null for nil.
    static std::shared_ptr<EvaluationResult> Deserialize(MessagePackReader& reader);
};
