// Writes a saved game for the expedition window test into DATA_DIR/saves: one hand of twelve cards
// holding a joker, the explore expedition, the deck viewer and the joker shop unlocked, and an
// explore expedition that comes back a second of game time after the game starts. Prints the
// hand's deck size.
//
//     expedition_save_maker DATA_DIR

#include <cstdio>
#include <stdexcept>

#include "Engine/core/Random.h"
#include "Source/Card.h"
#include "Source/ExpeditionManager.h"
#include "Source/dialogs/CharacterDialogKey.h"
#include "Source/upgrades/DataStoreExpedition.h"
#include "tests/window/WindowSaveWriter.h"

int main(int argc, char** argv) {
    return WindowSaveWriter::Main(argc, argv, "expedition_save_maker DATA_DIR", 0, [](DataStore& ds, auto) {
        engine::Random::Seed(11);
        ds.seenDialogs = {CharacterDialogKey::FirstGoal};
        ds.globalUpgrades.AddUpgrade(UpgradeKey::DiscoverExpeditionUnlock, 1);
        ds.globalUpgrades.AddUpgrade(UpgradeKey::ViewDeckUnlock, 1);
        ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockJokers, 1);
        ds.currencies[CurrencyType::Coins] = BigDecimal(BigInteger(5), 12);
        ds.elapsedGameTime = 1000;
        DataStoreHand& hand = *ds.hands.front();
        hand.deck.assign(Card::DEFAULT_DECK().begin(), Card::DEFAULT_DECK().begin() + 12);
        hand.joker.jokerType = static_cast<JokerType>(5);
        if (ExpeditionManager::MaybeBeginExpedition(hand, ExpeditionType::Explore) != ExpeditionBeginResult::Success)
            throw std::runtime_error("the expedition could not begin");
        DataStoreExpedition& expedition = ExpeditionManager::GetExpedition(hand);
        // Back one game second after the game starts, so the test's wait is short.
        expedition.expeditionStartGameTime =
            ds.elapsedGameTime - static_cast<double>(expedition.GetExpeditionDurationSec()) + 1.0;
        std::printf("%zu\n", hand.deck.size());
    });
}
