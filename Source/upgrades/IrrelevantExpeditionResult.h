#pragma once

#include "Source/upgrades/IExpeditionResult.h"

// The result of an Explore, Destroy or Merge claim, which has nothing to show beyond the deck.
class IrrelevantExpeditionResult : public IExpeditionResult {
};
