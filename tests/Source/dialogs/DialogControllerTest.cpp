/*
 * Checks how dialogs play in a running game scene: typing, buttons, answers, the record of seen
 * dialogs and what happens when one dialog interrupts another. A dialog goes from MaybeShowDialog
 * through typing its line to showing its buttons, and a click then leads to the next line or the
 * end. Little of this happens inside the calls themselves, so the tests run frames between an
 * action and its check. Seen dialogs live in the static store and so outlast the application
 * object.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Source/localization/LocalizationHelper.h"
#include "tests/Source/dialogs/GameSceneFixture.h"

namespace {

using K = CharacterDialogKey;

// A dialog controller in its scene, past the introduction.
class DialogPresentation : public GameSceneFixture {
protected:
    DialogPresentation()
    {
        // This must come before the session starts, since an introduction that has not been seen
        // would play first and occupy the panel.
        GlobalDataStore::ds.seenDialogs = {K::JokerIntro};
        StartSession(false);
        Frames(1);
    }

    static CharacterDialogList OneLine(std::string text)
    {
        CharacterDialog line;
        line.character = CharacterDialogCharacter::Fairy;
        // The lambda holds its own copy of the text, because the line is played long after this
        // function has returned.
        line.text = [text] { return text; };
        line.primaryResponse = LocalizationHelper::GetLocalizedStringObject("CHAR_DIALOG_CANT_ASCEND_PRIMARY");
        // The line borrows the key of a real dialog, so finishing it marks CantAscend as seen.
        return {K::CantAscend, {line}};
    }
    int Visible() const { return Dialogs()->dialogText->GetMaxVisibleCharacters(); }
    void RealFrames(int count)
    {
        // At 0.02 s a frame, the 0.05 s for a letter are reached on the third frame, so each
        // letter takes three frames.
        for (int i = 0; i < count; ++i) app->RunFrame(0.02f);
    }
};

TEST_F(DialogPresentation, TypesOneLetterPerFiftyRealMillisecondsEvenWhilePaused)
{
    // With game time stopped, typing can only go on if it counts real time.
    app->GetClock().SetTimeScale(0.0f);
    DialogController* dialogs = Dialogs();
    dialogs->MaybeShowDialog(OneLine("Hi <b>you</b>"), false);
    EXPECT_TRUE(dialogs->IsPanelActive());
    EXPECT_FALSE(Find<engine::AudioSource>()->IsPlaying()) << "the music stops while a dialog plays";
    EXPECT_FALSE(Shown(dialogs->primaryButton));
    EXPECT_FALSE(dialogs->characterData[0].characterObj->IsActiveSelf());
    EXPECT_TRUE(dialogs->characterData[1].characterObj->IsActiveSelf()) << "the fairy speaks";
    EXPECT_EQ(Visible(), 0);

    RealFrames(1);
    EXPECT_EQ(Visible(), 1) << "the layout exists one frame later";
    RealFrames(2);
    EXPECT_EQ(Visible(), 1) << "0.04 s is not yet a letter's time";
    RealFrames(1);
    EXPECT_EQ(Visible(), 2);
    // Four letters are left at three frames each. The six visible characters are "Hi you", with
    // the space counted and the tags left out.
    RealFrames(3 * 4);
    EXPECT_EQ(Visible(), 6) << "the markup is no letter";
    EXPECT_FALSE(Shown(dialogs->primaryButton));
    // The buttons wait until the last letter has had its own three frames.
    RealFrames(3);
    EXPECT_TRUE(Shown(dialogs->primaryButton));
    EXPECT_FALSE(Shown(dialogs->secondaryButton)) << "a line with one answer";
    EXPECT_EQ(dialogs->primaryButton->GetText(), "Okay.");
}

TEST_F(DialogPresentation, APressShowsTheWholeLineAndItsButtonsInTheSameFrame)
{
    DialogController* dialogs = Dialogs();
    dialogs->MaybeShowDialog(OneLine("A rather long line of text"), false);
    RealFrames(4);
    // One frame for the layout and three for the next letter: the line is still being typed when
    // the press comes.
    ASSERT_EQ(Visible(), 2);
    engine::Input::SetPrimaryPointerPressed(true);
    RealFrames(1);
    // All 26 characters appear at once, spaces included.
    EXPECT_EQ(Visible(), 26);
    EXPECT_TRUE(Shown(dialogs->primaryButton));
}

TEST_F(DialogPresentation, AnEmptyLineShowsItsButtonsOneFrameAfterItStarts)
{
    DialogController* dialogs = Dialogs();
    dialogs->MaybeShowDialog(OneLine(""), false);
    // Even with nothing to type, the buttons do not appear within the call that starts the dialog.
    EXPECT_FALSE(Shown(dialogs->primaryButton));
    Frames(1);
    EXPECT_TRUE(Shown(dialogs->primaryButton));
}

TEST_F(DialogPresentation, AnAnswerEndsTheDialogOnceAndRecordsIt)
{
    DialogController* dialogs = Dialogs();
    int seen = 0;
    dialogs->OnDialogSeen.Subscribe([&](K key) {
        EXPECT_EQ(key, K::CantAscend);
        ++seen;
    });
    dialogs->MaybeShowDialog(OneLine(""), false);
    EXPECT_FALSE(dialogs->secondaryButton->Click()) << "a hidden button cannot be clicked";
    Frames(1);
    EXPECT_TRUE(dialogs->primaryButton->Click());
    // The button is still shown because no frame has run since the first click, so this click is
    // accepted; the count of 1 below shows that it does not end the dialog twice.
    EXPECT_TRUE(dialogs->primaryButton->Click()) << "a second click finds the answer already given";
    Frames(2);
    EXPECT_FALSE(dialogs->IsPanelActive());
    EXPECT_TRUE(Seen(K::CantAscend));
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(Find<engine::AudioSource>()->IsPlaying());

    // Playing by key consults the record that the answer above has just made; the false means not
    // forced.
    dialogs->MaybeShowDialog(K::CantAscend, false);
    EXPECT_FALSE(dialogs->IsPanelActive()) << "a seen dialog is not played unless forced";
}

TEST_F(DialogPresentation, AFailingAnswerEndsTheDialogUnseenAndTakesThePanelDown)
{
    DialogController* dialogs = Dialogs();
    CharacterDialogList failing = OneLine("");
    // The exception leaves neither Click nor the frames after it. It ends the dialog without
    // marking it as seen, so the dialog can be offered again.
    failing.dialogs[0].onPrimaryResponse = [] { throw std::runtime_error("disk full"); };
    dialogs->MaybeShowDialog(failing, false);
    Frames(1);
    ASSERT_TRUE(dialogs->primaryButton->Click());
    Frames(2);
    EXPECT_FALSE(dialogs->IsPanelActive());
    EXPECT_FALSE(dialogs->GetPlayingDialog());
    EXPECT_FALSE(Seen(K::CantAscend));
    EXPECT_TRUE(Find<engine::AudioSource>()->IsPlaying());
    dialogs->MaybeShowDialog(OneLine("again"), false);
    EXPECT_TRUE(dialogs->IsPanelActive()) << "later dialogs still play";
}

TEST_F(DialogPresentation, TheAscendButtonOffersAnAscensionOnlyWhenItWouldGrantChips)
{
    DialogManager* manager = Find<DialogManager>();
    // Marked as seen beforehand, so that only forcing can explain why it plays.
    GlobalDataStore::ds.seenDialogs.insert(K::CantAscend);
    manager->ShowAscendDialog();
    EXPECT_TRUE(Playing(K::CantAscend)) << "forced, though seen before";
    AnswerAll();
    // One earned coin is enough to turn the refusal into an offer.
    CurrencyManager::Get().AddCurrency(1, CurrencyType::Coins);
    manager->ShowAscendDialog();
    EXPECT_TRUE(Playing(K::MaybeAscend));
    // Declining uses the secondary answer, which has no action attached, so no ascension begins.
    EXPECT_EQ(AnswerAll(false), 1) << "not yet";
    EXPECT_FALSE(GlobalDataStore::ds.isAscending);
}

// A forced dialog over a playing one used to leave the first one waiting for an answer that the
// second one took; the first is now stopped and replayed from its start.
TEST_F(DialogPresentation, AForcedDialogOverAnotherReplaysTheFirstAfterwards)
{
    DialogController* dialogs = Dialogs();
    dialogs->MaybeShowDialog(K::FirstGoal, false);
    // The press completes the typed line, so the buttons come without waiting for each letter.
    engine::Input::SetPrimaryPointerPressed(true);
    ASSERT_TRUE(RunUntil([&] { return Shown(dialogs->primaryButton); }));
    dialogs->primaryButton->Click();
    Frames(2);
    // The dialog has to be past its first line, or a replay from the start would look the same as
    // simply continuing.
    ASSERT_EQ(LineText(), CharacterDialogs::Get(K::FirstGoal).dialogs[1].text());

    Find<DialogManager>()->ShowAscendDialog();
    EXPECT_TRUE(Playing(K::CantAscend));
    EXPECT_EQ(AnswerAll(), 1);
    EXPECT_TRUE(Playing(K::FirstGoal)) << "the interrupted dialog plays again";
    EXPECT_EQ(LineText(), CharacterDialogs::Get(K::FirstGoal).dialogs[0].text()) << "from its first line";
    // Ten answers are the dialog's full length: the line answered before the interruption has to
    // be answered again.
    EXPECT_EQ(AnswerAll(), 10);
    EXPECT_TRUE(Seen(K::FirstGoal));
    EXPECT_FALSE(Dialogs()->GetPlayingDialog());
}

// Uses the scene fixture directly, because DialogPresentation marks the introduction as seen.
// Three sessions share one store: the first closes after one of six answers and records nothing,
// the second plays all six from the start, and the third finds the dialog seen.
TEST_F(GameSceneFixture, TheIntroductionPlaysAtEveryStartUntilPlayedToItsEnd)
{
    StartSession(false);
    Frames(1);
    ASSERT_TRUE(Playing(K::JokerIntro));
    engine::Input::SetPrimaryPointerPressed(true);
    ASSERT_TRUE(RunUntil([&] { return Shown(Dialogs()->primaryButton); }));
    Dialogs()->primaryButton->Click();
    Frames(2);
    // Destroying the application stands for closing the game, while the static store stays and can
    // still be asked.
    app.reset();
    EXPECT_FALSE(Seen(K::JokerIntro)) << "closed during the dialog";

    StartSession(false);
    Frames(1);
    ASSERT_TRUE(Playing(K::JokerIntro));
    EXPECT_EQ(LineText(), CharacterDialogs::Get(K::JokerIntro).dialogs[0].text());
    EXPECT_EQ(AnswerAll(), 6);
    EXPECT_TRUE(Seen(K::JokerIntro));

    StartSession(false);
    Frames(2);
    EXPECT_FALSE(Dialogs()->GetPlayingDialog());
}

}  // namespace
