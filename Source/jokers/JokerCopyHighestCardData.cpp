/*
 * Compares the cards behind the shared pointers, since comparing the pointers themselves would
 * tell apart equal cards held in separate objects.
 */
#include "Source/jokers/JokerCopyHighestCardData.h"

#include "Source/Card.h"

namespace {

bool SameContents(const std::shared_ptr<const Card>& a, const std::shared_ptr<const Card>& b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

}  // namespace

bool JokerCopyHighestCardData::operator==(const JokerCopyHighestCardData& other) const
{
    return SameContents(copiedCard, other.copiedCard) &&
           SameContents(currentlyActingAsCard, other.currentlyActingAsCard);
}
