/*
 * Checks the table of character dialogs: how many lines each has, who speaks them, which texts
 * exist and which answers trigger something. The table is static, but a line's text is a function
 * that builds its string when called, so amounts and bonuses in it follow the store at that
 * moment. Expected amounts are produced with the game's own formatting functions, so the tests
 * check that the right number is shown without fixing its format.
 */
#include <string>

#include <gtest/gtest.h>

#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/dialogs/CharacterDialogs.h"
#include "Source/ui/goals/AscensionManager.h"

namespace {

using K = CharacterDialogKey;
using C = CharacterDialogCharacter;

// Whether a text came from the string table rather than falling back to its key.
bool IsResolved(const std::string& text) { return !text.empty() && text.rfind("CHAR_DIALOG_", 0) != 0; }

TEST(CharacterDialogs, EveryDialogHasItsLinesSpeakersAndEnglishTexts)
{
    struct Case {
        K key;
        std::size_t lines;
        std::string speakers;
    };
    // Each letter in speakers stands for one line, J for the Jester and F for the other speaker,
    // so its length must equal lines; "JJJJFFFFFF" is four Jester lines followed by six of the
    // fairy's.
    const Case cases[] = {
        {K::JokerIntro, 6, "JJJJJJ"},    {K::FirstGoal, 10, "JJJJFFFFFF"}, {K::MaybeAscend, 1, "F"},
        {K::CantAscend, 1, "F"},         {K::Phase3Start, 11, "FFFJJJJFFFF"}, {K::JesterGameOver, 5, "JJFFF"},
    };
    // Together with the distinct keys above, the equal size means that a dialog added to the table
    // fails here until it has a row of its own.
    ASSERT_EQ(CharacterDialogs::DIALOGS.size(), std::size(cases));
    for (const Case& c : cases) {
        const CharacterDialogList& dialog = CharacterDialogs::Get(c.key);
        EXPECT_EQ(dialog.dialogKey, c.key);
        // This has to stop the test on a mismatch, because the loop below indexes the dialog by
        // the expected count.
        ASSERT_EQ(dialog.dialogs.size(), c.lines) << static_cast<int>(c.key);
        for (std::size_t i = 0; i < c.lines; ++i) {
            const CharacterDialog& line = dialog.dialogs[i];
            EXPECT_EQ(line.character == C::Jester ? 'J' : 'F', c.speakers[i]) << static_cast<int>(c.key) << " " << i;
            // An unresolved text is its own key, so the failure message names the missing entry.
            EXPECT_TRUE(IsResolved(line.text())) << line.text();
            EXPECT_TRUE(IsResolved(line.primaryResponse.GetLocalizedString())) << line.primaryResponse.GetKey();
            if (line.secondaryResponse) {
                EXPECT_TRUE(IsResolved(line.secondaryResponse->GetLocalizedString()));
            }
            EXPECT_FALSE(line.onSecondaryResponse) << "no line acts on its secondary answer";
        }
    }
}

TEST(CharacterDialogs, OnlyTheAscensionOfferAndTheLastJesterLineHaveActionsAndTwoAnswers)
{
    int actions = 0;
    int secondaries = 0;
    for (const auto& [key, dialog] : CharacterDialogs::DIALOGS)
        for (const CharacterDialog& line : dialog.dialogs) {
            actions += line.onPrimaryResponse ? 1 : 0;
            secondaries += line.secondaryResponse ? 1 : 0;
        }
    // The totals over the whole table are what exclude others: with two of each, the lines named
    // below are the only ones.
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(secondaries, 2);
    EXPECT_TRUE(CharacterDialogs::Get(K::MaybeAscend).dialogs[0].onPrimaryResponse);
    EXPECT_TRUE(CharacterDialogs::Get(K::MaybeAscend).dialogs[0].secondaryResponse);
    EXPECT_TRUE(CharacterDialogs::Get(K::JesterGameOver).dialogs[4].onPrimaryResponse);
    EXPECT_EQ(CharacterDialogs::Get(K::JesterGameOver).dialogs[4].secondaryResponse->GetKey(),
              "CHAR_DIALOG_JESTER_GAME_OVER_5_SECONDARY");
}

TEST(CharacterDialogs, KeysAreUsedExactlyAsWritten)
{
    // Keys number the lines from 1 while the vector starts at 0, so dialogs[0] has START_1 and
    // dialogs[4] above has OVER_5.
    EXPECT_EQ(CharacterDialogs::Get(K::Phase3Start).dialogs[0].primaryResponse.GetKey(),
              "CHAR_DIALOG_PHASE_3_START_1_PRIMARY");
    const std::string goal =
        CurrencyManager::FormatCurrencyWithSprite(BigDecimal(240), CurrencyType::PokerChips);
    EXPECT_NE(CharacterDialogs::Get(K::Phase3Start).dialogs[0].primaryResponse.GetLocalizedString().find(goal),
              std::string::npos)
        << "the chip goal is in the first answer";
    EXPECT_NE(CharacterDialogs::Get(K::FirstGoal).dialogs[8].text().find(goal), std::string::npos);
}

TEST(CharacterDialogs, TheAscensionOfferShowsTheBonusNowAndAfterAscending)
{
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::ds.totalCurrencyEarnings[CurrencyType::Coins] = 1000000000;
    GlobalDataStore::ds.chipsEarnedFromAscension = 18;
    GlobalDataStore::ds.totalCurrencyEarnings[CurrencyType::PokerChips] = 30;
    // The texts below are only meaningful if the store set up here makes an ascension worth
    // exactly 12 chips, so the test stops if it does not.
    ASSERT_EQ(AscensionManager::GetCurrentAscensionValue().value, BigDecimal(12));

    const std::string text = CharacterDialogs::Get(K::MaybeAscend).dialogs[0].text();
    const auto percent = [](int chips) {
        return AscensionManager::AscensionCoinMultiplierToPercentBonusString(
            AscensionManager::GetAscensionCoinMultiplier(chips));
    };
    EXPECT_NE(text.find(CurrencyManager::FormatCurrencyWithSprite(BigDecimal(12), CurrencyType::PokerChips)),
              std::string::npos)
        << text;
    // The bonus follows the chips earned in total: 30 now, and 30 + 12 = 42 after ascending.
    EXPECT_NE(text.find("from " + percent(30) + " to " + percent(42)), std::string::npos) << text;
    // The store is static and shared with other tests in the process, so the amounts set here must
    // not stay in it.
    GlobalDataStore::ds = DataStore();
}

}  // namespace
