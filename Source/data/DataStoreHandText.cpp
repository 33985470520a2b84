/*
 * Sets up the caption's springs and builds its text from an evaluation result: hand name, payout
 * with the gold sprite tag and, for boosted flips, the multiplier. The overload taking a hand
 * dereferences its last result, so it must not be called before the first flip.
 */
#include "Source/data/DataStoreHandText.h"

#include <charconv>

#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/data/DataStoreHand.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/localization/LocalizationHelper.h"

DataStoreHandText::DataStoreHandText()
    : scaleSpring(std::make_shared<Spring>(0.0f, 0.0f, SpringConfig::Create(600, 20, 1, 0.1f, 0.00001f))),
      translateSpring(std::make_shared<Spring>(0.0f, 0.0f, SpringConfig::Create(600, 60, 1, 0.1f, 0.00001f)))
{
}

std::string DataStoreHandText::GetHandText(const DataStoreHand& dataStoreHand)
{
    return GetHandText(*dataStoreHand.dataStoreHandText.result);
}

namespace {

// The float in its general text form below 1000: the shortest digits that read back as the same
// float, never in exponent form (2.5 gives "2.5", 3 gives "3").
std::string GeneralFloatText(float value)
{
    // The caller passes only values above 1 and below 1000, whose shortest fixed form fits well
    // within 64 characters.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string DataStoreHandText::GetHandText(const EvaluationResult& result)
{
    std::string text = LocalizationHelper::Exclamationize(HandEvaluator::ToHumanString(result.handType));
    text += " +";
    text += NumberFormatter::FormatBigInteger(result.score);
    text += "<sprite name=\"gold\">";
    // A multiplier of exactly 1 adds nothing. 2.5 gives the text "x2.5", while 1000 and above go
    // through the same number formatter as the payout.
    if (result.multiplier > 1.0f) {
        const std::string multiplierText =
            result.multiplier < 1000.0f
                ? GeneralFloatText(result.multiplier)
                : NumberFormatter::FormatBigInteger(BigDecimal(static_cast<double>(result.multiplier)));
        text += " " + LocalizationHelper::Paranthesize(LocalizationHelper::Exclamationize("x" + multiplierText));
    }
    return text;
}
