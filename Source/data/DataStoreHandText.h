#pragma once

#include <memory>
#include <string>

#include "Source/Springs/Spring.h"

class DataStoreHand;
class EvaluationResult;

// A hand's caption: the text of its last flip and the springs that pop it. Never saved.
class DataStoreHandText {
public:
    DataStoreHandText();

    std::shared_ptr<Spring> scaleSpring;
    std::shared_ptr<Spring> translateSpring;
    // Null until the hand's first flip.
    std::shared_ptr<EvaluationResult> result;

    // The caption of the hand's last flip; the caller checks that there is one.
    static std::string GetHandText(const DataStoreHand& dataStoreHand);
    // Hand name, payout and, above 1, the multiplier.
    static std::string GetHandText(const EvaluationResult& result);
};
