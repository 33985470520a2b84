#include "Source/data/DataStore.h"

#include "Source/Card.h"
#include "Source/EvaluationResult.h"

DataStore::DataStore()
{
    // Built here rather than in a member initialiser: the initial deck reads the live store's
    // ascension unlocks, and while the process's very first store is being built that store is
    // the "live" one, so its containers must already exist (they are empty, giving the plain deck).
    hands = GetDefaultHands();
}

std::vector<std::shared_ptr<DataStoreHand>> DataStore::GetDefaultHands()
{
    auto hand = std::make_shared<DataStoreHand>();
    hand->upgrades = {{UpgradeKey::NumCardsInHand, 1}};
    hand->deck = Card::GetInitialDeck();
    return {hand};
}
