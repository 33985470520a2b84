/*
 * Runs the three goals of the game, coins, chips and jester damage, through whole scene sessions
 * supplied by the shared fixture. A test earns currency or deals damage, or prepares the store
 * before the session starts, then runs frames until the matching dialog plays and answers it. Seen
 * dialogs are what unlock the next objects and what keep a dialog from playing again, so the
 * checks look at them, at gated scene objects and at the files written. Restarting and beginning a
 * new game are covered too, where old progress must survive in one case and vanish in the other.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "Source/Card.h"
#include "Source/formatters/SaveSerializer.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/upgrades/Upgrade.h"
#include "tests/Source/dialogs/GameSceneFixture.h"

namespace {

using K = CharacterDialogKey;
using GoalProgression = GameSceneFixture;

// Decodes the save slot below the given folder. An unreadable save is reported as a failure and
// replaced by an empty store, so the checks of the caller still run.
DataStore SavedStore(const std::filesystem::path& folder)
{
    std::ifstream in(folder / "saves" / "1.save", std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as the
    // declaration of a function.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SaveReadResult read = SaveSerializer::Deserialize(bytes);
    EXPECT_TRUE(read.IsReadable()) << read.error;
    return read.store.value_or(DataStore());
}

TEST_F(GoalProgression, TheThreeGoalsPlayTheirDialogsInOrderAndSurviveARestart)
{
    StartSession();
    Frames(1);
    ASSERT_TRUE(Playing(K::JokerIntro));
    EXPECT_EQ(AnswerAll(), 6);

    // Stops at 999,999,999 so that the single coin added next is what reaches 1,000,000,000. The
    // 30 quiet frames show that the goal does not fire early.
    CurrencyManager::Get().AddCurrency(BigDecimal(999999999), CurrencyType::Coins);
    Frames(30);
    EXPECT_FALSE(Dialogs()->GetPlayingDialog()) << "one coin short of the first goal";
    CurrencyManager::Get().AddCurrency(1, CurrencyType::Coins);
    ASSERT_TRUE(RunUntil([&] { return Playing(K::FirstGoal); }, 2));
    // The next goal, reached while this dialog plays, waits for it and then follows right after.
    CurrencyManager::Get().AddCurrency(240, CurrencyType::PokerChips);
    EXPECT_EQ(AnswerAll(), 10);
    EXPECT_TRUE(Seen(K::FirstGoal));
    ASSERT_TRUE(RunUntil([&] { return Playing(K::Phase3Start); }, 2));
    // Playing the dialog is not enough to open the platform; it opens once the dialog has been
    // answered to its end.
    EXPECT_FALSE(IsActive("RunePlatform"));
    EXPECT_EQ(AnswerAll(), 11);
    EXPECT_TRUE(IsActive("RunePlatform")) << "the seen dialog opens the phase's objects at once";

    // Read before the damage is dealt, so the milestone found later must come from this victory.
    EXPECT_FALSE(MilestonesManager::HasPreviouslyDefeatedJester());
    Find<JokerCharacterManager>()->TakeDamage(JesterHealthGoalController::GOAL, DamageType::Magic, true);
    ASSERT_TRUE(RunUntil([&] { return Playing(K::JesterGameOver); }, 2));
    // The milestone is on disk while the final dialog is still playing, so it does not depend on
    // how the player answers.
    EXPECT_TRUE(std::filesystem::exists(folder / "saves" / MilestonesManager::MilestonesFileLocation));
    EXPECT_TRUE(IsActive("JesterThrone"));
    // Passing false gives the answer that keeps the current game, while the default argument
    // starts a new one.
    EXPECT_EQ(AnswerAll(false), 5) << "keep playing";
    EXPECT_TRUE(Seen(K::JesterGameOver));
    EXPECT_TRUE(IsActive("Trophy"));
    EXPECT_FALSE(IsActive("JesterThrone"));
    // The health text is refreshed by a frame, so one has to pass before it can show the total
    // instead of the remainder.
    Frames(1);
    JesterHealthGoalController* health = Find<JesterHealthGoalController>();
    EXPECT_EQ(health->text->GetText(), NumberFormatter::FormatBigInteger(JesterHealthGoalController::GOAL));
    EXPECT_FLOAT_EQ(health->filledBar->GetFillAmount(), 0.0f);
    app->Shutdown();

    // After the shutdown the in-memory state is reset, so the seen dialogs and open objects
    // checked below have to come back from disk.
    ResetProcess();
    StartSession();
    Frames(10);
    for (K key : {K::JokerIntro, K::FirstGoal, K::Phase3Start, K::JesterGameOver}) EXPECT_TRUE(Seen(key));
    EXPECT_FALSE(Dialogs()->GetPlayingDialog()) << "every goal dialog plays once";
    EXPECT_TRUE(MilestonesManager::HasPreviouslyDefeatedJester());
    EXPECT_TRUE(IsActive("RunePlatform"));
    EXPECT_TRUE(IsActive("Trophy"));
}

// Approaches the second and third goal from one unit below, 239 chips and 999,999,999 damage, and
// then adds the missing one. The earlier dialogs are answered first because an open dialog would
// hold back the next.
TEST_F(GoalProgression, TheLaterPhasesOpenAtTwoHundredFortyChipsAndABillionDamage)
{
    StartSession();
    Frames(1);
    EXPECT_EQ(AnswerAll(), 6);
    CurrencyManager::Get().AddCurrency(BigDecimal(1000000000), CurrencyType::Coins);
    ASSERT_TRUE(RunUntil([&] { return Playing(K::FirstGoal); }, 2));
    EXPECT_EQ(AnswerAll(), 10);

    CurrencyManager::Get().AddCurrency(239, CurrencyType::PokerChips);
    Frames(30);
    EXPECT_FALSE(Dialogs()->GetPlayingDialog()) << "one chip short of the second goal";
    CurrencyManager::Get().AddCurrency(1, CurrencyType::PokerChips);
    ASSERT_TRUE(RunUntil([&] { return Playing(K::Phase3Start); }, 2));
    EXPECT_EQ(AnswerAll(), 11);

    JokerCharacterManager* jester = Find<JokerCharacterManager>();
    jester->TakeDamage(BigDecimal(999999999), DamageType::Magic, true);
    Frames(30);
    EXPECT_FALSE(Dialogs()->GetPlayingDialog()) << "one point of damage short of the last goal";
    jester->TakeDamage(1, DamageType::Magic, true);
    EXPECT_TRUE(RunUntil([&] { return Playing(K::JesterGameOver); }, 2));
}

TEST_F(GoalProgression, TheJesterMilestoneIsWrittenOncePerProcess)
{
    // Starts right before the final dialog: the other three are marked as seen and the damage
    // already equals the goal, so one frame is enough to trigger the milestone.
    GlobalDataStore::ds.seenDialogs = {K::JokerIntro, K::FirstGoal, K::Phase3Start};
    GlobalDataStore::ds.jokerDamageTaken = JesterHealthGoalController::GOAL;
    StartSession(false);
    Frames(1);
    const auto milestone = folder / "saves" / MilestonesManager::MilestonesFileLocation;
    ASSERT_TRUE(std::filesystem::exists(milestone));
    // Deleting the file makes a second write visible, since the file would reappear during the
    // next 30 frames.
    std::filesystem::remove(milestone);
    Frames(30);
    EXPECT_FALSE(std::filesystem::exists(milestone)) << "checked every frame, written once";
}

TEST_F(GoalProgression, AMilestoneThatCannotBeWrittenDoesNotHoldBackTheFinalDialog)
{
    GlobalDataStore::ds.seenDialogs = {K::JokerIntro, K::FirstGoal, K::Phase3Start};
    GlobalDataStore::ds.jokerDamageTaken = JesterHealthGoalController::GOAL;
    // A plain file takes the name of the folder, so nothing can be created below it and writing
    // the milestone fails.
    std::ofstream(folder / "saves") << "a file where the saves folder belongs";
    StartSession(false);
    Frames(1);
    EXPECT_TRUE(Playing(K::JesterGameOver));
    EXPECT_FALSE(MilestonesManager::HasPreviouslyDefeatedJester());
}

// The new game after the jester used to mark its fresh store with the final dialog (the routine
// recorded it after the answer had replaced the store), and the reloaded scene briefly reinstalled
// the beaten game from the save file.
TEST_F(GoalProgression, TheNewGameAfterTheJesterStartsCleanOneLevelHigher)
{
    // A reference to the global object itself, so after the new game the same name reads the store
    // installed by then.
    DataStore& ds = GlobalDataStore::ds;
    ds.seenDialogs = {K::JokerIntro, K::FirstGoal, K::Phase3Start};
    ds.jokerDamageTaken = JesterHealthGoalController::GOAL;
    // The level has to rise from 4 to 5, while the unlock and the 500 chips set below must be gone
    // in the new game.
    ds.AscensionLevel = 4;
    ds.ascensionUpgrades.upgrades[UpgradeKey::UnlockSuitBatons] = 1;
    ds.currencies[CurrencyType::PokerChips] = 500;
    StartSession();
    ASSERT_TRUE(RunUntil([&] { return Playing(K::JesterGameOver); }, 3));

    // Subscribed after the session has loaded, so the list holds only the stores installed from
    // here on. Looking at each one catches an old store that comes back for a moment and is
    // replaced again.
    std::vector<std::int32_t> installedLevels;
    GlobalDataStore::OnDataStoreChanged.Subscribe([&] {
        installedLevels.push_back(GlobalDataStore::ds.AscensionLevel);
        EXPECT_EQ(GlobalDataStore::ds.seenDialogs.count(K::JesterGameOver), 0u);
    });
    // Starts as true so that the check passes only if the handler ran and found the dialog unseen.
    bool markedFreshStore = true;
    Dialogs()->OnDialogSeen.Subscribe([&](K) { markedFreshStore = Seen(K::JesterGameOver); });
    EXPECT_EQ(AnswerAll(), 5);
    EXPECT_FALSE(markedFreshStore) << "the fresh store has seen nothing when the dialog ends";
    ASSERT_TRUE(RunUntil([&] { return Playing(K::JokerIntro); }, 10)) << "the reloaded scene greets a new player";

    // Without this the loop below would also pass if no store had been installed at all.
    ASSERT_FALSE(installedLevels.empty());
    for (std::int32_t level : installedLevels) EXPECT_EQ(level, 5) << "no store of the beaten game came back";
    EXPECT_EQ(ds.AscensionLevel, 5);
    EXPECT_FALSE(Seen(K::JesterGameOver));
    EXPECT_FALSE(Seen(K::FirstGoal));
    EXPECT_EQ(ds.jokerDamageTaken, BigDecimal(0));
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::PokerChips), BigDecimal(0));
    ASSERT_EQ(ds.hands.size(), 1u);
    EXPECT_EQ(ds.hands[0]->deck, Card::DEFAULT_DECK()) << "the fresh game owns no unlocks";
    EXPECT_FALSE(IsActive("RunePlatform")) << "dialog-gated objects lock again";
    EXPECT_TRUE(MilestonesManager::HasPreviouslyDefeatedJester());

    // The file must hold the new game as well, or the next load would bring the beaten one back.
    // Its dialogs are empty because the intro is still playing.
    const DataStore saved = SavedStore(folder);
    EXPECT_EQ(saved.AscensionLevel, 5);
    EXPECT_TRUE(saved.seenDialogs.empty());
}

// The counterpart to the new game: after the other answer the level stays at 4 and the damage
// stays at the goal. The dialog is recorded as seen, so it does not start again in the frames that
// follow.
TEST_F(GoalProgression, KeepPlayingAfterTheJesterLeavesTheGameAsItWas)
{
    DataStore& ds = GlobalDataStore::ds;
    ds.seenDialogs = {K::JokerIntro, K::FirstGoal, K::Phase3Start};
    ds.jokerDamageTaken = JesterHealthGoalController::GOAL;
    ds.AscensionLevel = 4;
    StartSession(false);
    ASSERT_TRUE(RunUntil([&] { return Playing(K::JesterGameOver); }, 3));
    EXPECT_EQ(AnswerAll(false), 5);
    Frames(5);
    EXPECT_EQ(ds.AscensionLevel, 4);
    EXPECT_EQ(ds.jokerDamageTaken, JesterHealthGoalController::GOAL);
    EXPECT_TRUE(Seen(K::JesterGameOver));
    EXPECT_FALSE(Dialogs()->GetPlayingDialog());
}

}  // namespace
