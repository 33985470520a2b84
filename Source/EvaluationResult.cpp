/*
 * Renders a result as text; the :: reaches the free ToString that the member hides.
 */
#include "Source/EvaluationResult.h"

std::string EvaluationResult::ToString() const
{
    return "{EvaluationResult;score=" + score.ToString() + ",handType=" + ::ToString(handType) + "}";
}
