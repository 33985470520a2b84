// Writes a saved game for the window tests of the screens into DATA_DIR/saves: quests unlocked with
// one quest on offer and one accepted, global expeditions with the deck viewer, enough play for
// achievement tiers to claim, the later phases reached (chips, runes and two rune collectors), coins
// earned that an ascension would trade for chips, and a few best hands with their hand-type totals.
//
//     screens_save_maker DATA_DIR
#include <cstddef>
#include <memory>

#include "Engine/core/Random.h"
#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandType.h"
#include "Source/dialogs/CharacterDialogKey.h"
#include "Source/quests/Quest.h"
#include "Source/quests/QuestManager.h"
#include "tests/window/WindowSaveWriter.h"

int main(int argc, char** argv) {
    return WindowSaveWriter::Main(argc, argv, "screens_save_maker DATA_DIR", 0, [](DataStore& ds, auto) {
        engine::Random::Seed(7);
        ds.ascensionUpgrades.AddUpgrade(UpgradeKey::QuestUnlock, 1);
        ds.ascensionUpgrades.AddUpgrade(UpgradeKey::QuestSlots, 1);
        ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockAchievements, 1);
        ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockGlobalExpeditions, 1);
        ds.globalUpgrades.AddUpgrade(UpgradeKey::DiscoverExpeditionUnlock, 1);
        ds.globalUpgrades.AddUpgrade(UpgradeKey::ViewDeckUnlock, 1);
        ds.seenDialogs = {CharacterDialogKey::FirstGoal, CharacterDialogKey::Phase3Start};
        ds.currencies[CurrencyType::Coins] = BigDecimal(BigInteger(5), 12);
        // Earned over the game too, so an ascension would grant chips.
        ds.totalCurrencyEarnings[CurrencyType::Coins] = BigDecimal(BigInteger(5), 12);
        ds.currencies[CurrencyType::PokerChips] = BigDecimal(240);
        ds.currencies[CurrencyType::Runes] = BigDecimal(12);
        ds.runes.runeCollectors = 2;
        ds.achievementsByObjective[QuestObjectiveType::FlipHand].totalProgress = 5000;

        // The quest roll sizes its rewards from the live store, which ds is.
        for (int i = 0; i < 3; ++i) {
            auto slot = std::make_shared<DataStoreQuestSlot>();
            slot->fillStartGameTime = 0;
            if (i < 2) {
                slot->quest = std::make_shared<Quest>(QuestManager::RollQuestDefinition());
                slot->status = i == 0 ? QuestSlotStatus::Filled : QuestSlotStatus::Claimed;
            }
            ds.quests.push_back(std::move(slot));
        }
        const auto& deck = Card::DEFAULT_DECK();
        const HandType types[] = {HandType::Pair, HandType::ThreeOfAKind, HandType::Flush, HandType::TwoPair};
        // Indices into the default deck (clubs, spades, hearts, diamonds; ace first), so each best
        // hand shows the cards of its type.
        const std::size_t hands[4][5] = {
            {0, 13, 30, 47, 12}, {6, 19, 32, 40, 10}, {26, 38, 34, 31, 28}, {11, 50, 16, 29, 7}};
        for (int i = 0; i < 4; ++i) {
            auto result = std::make_shared<EvaluationResult>();
            result->score = BigDecimal(1000 * (i + 1));
            result->handType = types[i];
            result->earnedGameTime = i;
            result->multiplier = 1;
            for (const std::size_t card : hands[i]) result->involvedCards.Add(deck[card]);
            ds.bestHands.push_back(result);
            ds.handTypeStats[types[i]].handsPlayed = 3 + i;
            ds.handTypeStats[types[i]].totalScore = BigDecimal(3000 * (i + 1));
        }
    });
}
