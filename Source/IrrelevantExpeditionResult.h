#pragma once

#include "Source/IExpeditionResult.h"

// The result of an Explore, Destroy or Merge claim, which has nothing to show beyond the deck.
class IrrelevantExpeditionResult : public IExpeditionResult {
};
