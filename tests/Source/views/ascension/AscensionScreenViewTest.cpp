/*
 * Plays the end of an ascension twice, once for each answer, from loading the scene to the state
 * left behind. Each pass builds its own application and a fresh store, then clicks the finish
 * button, answers the dialog and compares both the ascending flag and the screen's visibility. A
 * frame is run after each action before its result is read.
 */
#include "Source/views/ascension/AscensionScreenView.h"

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/core/SceneManager.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/TemporaryFolder.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/goals/CarnivalSceneSetup.h"
#include "Source/ui/widgets/GenericDialogController.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/views/widgets/WidgetPanels.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A game scene entered in the middle of an ascension shows its screen; the screen's button asks
// once more, and the answer either ends the ascension or brings the screen back.
TEST(AscensionScreenView, FinishingAsksAndTheAnswerEndsTheAscensionOrKeepsTheScreen) {
    // Saved data is directed to a temporary folder, away from a player's real files.
    engine::TemporaryFolder folder{"ascension-screen-view-test"};
    engine::PersistentData::SetPath(folder.Path());
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        GlobalDataStore::ds = DataStore();
        // Counting these dialogs as seen keeps the introduction of a first start out of the test.
        GlobalDataStore::ds.seenDialogs = {CharacterDialogKey::JokerIntro, CharacterDialogKey::FirstGoal};
        // Set before the scene loads, since the screen has to find the ascension already in
        // progress.
        GlobalDataStore::ds.isAscending = true;
        engine::Application app;
        app.GetSceneManager().RegisterScene("Ascending", [](engine::Scene& scene) {
            CarnivalSceneSetup::Build(scene);
            WidgetPanels::Build(scene);
            AscensionScreenView::Build(scene);
        });
        app.GetSceneManager().LoadScene("Ascending");
        app.RunFrame(FRAME);
        const engine::Scene& scene = *app.GetSceneManager().GetActiveScene();
        engine::GameObject* screen = scene.FindRoot(AscensionScreenView::SCREEN_NAME);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->IsActiveSelf()) << "the ascension in progress shows its screen";
        MButton* finish = nullptr;
        // The button is found by its object's name, so renaming "Finish" leaves the pointer null
        // and stops the test below.
        for (MButton* button : screen->GetComponentsInChildren<MButton>())
            if (button->GetGameObject()->GetName() == "Finish") finish = button;
        ASSERT_TRUE(finish);

        ASSERT_TRUE(finish->Click());
        app.RunFrame(FRAME);
        // Fetched only after the click and a frame, and checked for null before its state is read.
        GenericDialogController* question = GenericDialogController::instance.Get();
        ASSERT_TRUE(question && question->IsShown()) << "the button asks first";
        EXPECT_FALSE(screen->IsActiveSelf()) << "the screen steps aside for the question";
        EXPECT_TRUE(GlobalDataStore::ds.isAscending) << "nothing ends before the answer";

        if (yes) question->PressPrimary();
        else question->PressSecondary();
        app.RunFrame(FRAME);
        // Flag and screen must agree: "yes" leaves both false, "no" leaves both true.
        EXPECT_EQ(GlobalDataStore::ds.isAscending, !yes);
        EXPECT_EQ(screen->IsActiveSelf(), !yes);
    }
    // Clears the ascension that the "no" pass leaves running in the shared store.
    GlobalDataStore::ds = DataStore();
    engine::PersistentData::SetPath(folder.Path() / "elsewhere");
}

}  // namespace
