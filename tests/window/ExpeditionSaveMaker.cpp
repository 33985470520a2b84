// Writes a saved game for the expedition window test into DATA_DIR/saves: one hand of twelve cards
// holding a joker, the explore expedition, the deck viewer and the joker shop unlocked, and an
// explore expedition that comes back a second of game time after the game starts.
//
//     expedition_save_maker DATA_DIR

#include <cstdio>
#include <memory>

#include "Engine/core/Random.h"
#include "Engine/io/PersistentData.h"
#include "Source/Card.h"
#include "Source/ExpeditionManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/dialogs/CharacterDialogKey.h"
#include "Source/upgrades/DataStoreExpedition.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: expedition_save_maker DATA_DIR\n", stderr);
        return 2;
    }
    engine::Random::Seed(11);
    engine::PersistentData::SetPath(argv[1]);
    DataStore ds = GlobalDataStore::NewGameStore();
    ds.seenDialogs = {CharacterDialogKey::FirstGoal};
    ds.globalUpgrades.AddUpgrade(UpgradeKey::DiscoverExpeditionUnlock, 1);
    ds.globalUpgrades.AddUpgrade(UpgradeKey::ViewDeckUnlock, 1);
    ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockJokers, 1);
    ds.currencies[CurrencyType::Coins] = BigDecimal(BigInteger(5), 12);
    ds.elapsedGameTime = 1000;
    GlobalDataStore::ds = std::move(ds);
    DataStoreHand& hand = *GlobalDataStore::ds.hands.front();
    hand.deck.assign(Card::DEFAULT_DECK().begin(), Card::DEFAULT_DECK().begin() + 12);
    hand.joker.jokerType = static_cast<JokerType>(5);
    if (ExpeditionManager::MaybeBeginExpedition(hand, ExpeditionType::Explore) != ExpeditionBeginResult::Success) {
        std::fputs("the expedition could not begin\n", stderr);
        return 1;
    }
    DataStoreExpedition& expedition = ExpeditionManager::GetExpedition(hand);
    // Back one game second after the game starts, so the test's wait is short.
    expedition.expeditionStartGameTime =
        GlobalDataStore::ds.elapsedGameTime - static_cast<double>(expedition.GetExpeditionDurationSec()) + 1.0;
    GlobalDataStore::Save(true, false, false, false);
    std::printf("%zu\n", hand.deck.size());
    return 0;
}
