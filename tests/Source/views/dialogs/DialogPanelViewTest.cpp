#include "Source/views/dialogs/DialogPanelView.h"

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/core/SceneManager.h"
#include "Engine/localization/Localization.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/dialogs/DialogController.h"
#include "Source/ui/goals/CarnivalSceneSetup.h"
#include "Source/ui/widgets/MButton.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The game scene's dialogs and their card on screen, after the first frame.
class DialogPanelViewTest : public ::testing::Test {
protected:
    DialogPanelViewTest() { GlobalDataStore::ds = DataStore(); }
    ~DialogPanelViewTest() override {
        engine::Localization::ClearSelectedLocale();
        GlobalDataStore::ds = DataStore();
    }

    DialogController* Start() {
        app.GetSceneManager().RegisterScene("Dialogs", [](engine::Scene& scene) {
            CarnivalSceneSetup::Build(scene);
            DialogPanelView::Build(scene);
        });
        app.GetSceneManager().LoadScene("Dialogs");
        app.RunFrame(FRAME);
        return app.GetSceneManager().GetActiveScene()->FindComponentInChildren<DialogController>(true);
    }
    // Runs frames until the line has typed out and shows its answer.
    void TypeOut(const MButton& answer) {
        for (int i = 0; i < 2000 && !answer.GetGameObject()->IsActiveSelf(); ++i) app.RunFrame(FRAME);
    }

    engine::Application app;
};

// The introduction plays on the on-screen card: it types out, shows its answer, and the answer's
// click moves it to the next line until the card closes and the dialog counts as seen.
TEST_F(DialogPanelViewTest, TypesTheIntroductionAndItsAnswersMoveItOn) {
    DialogController* dialogs = Start();
    ASSERT_TRUE(dialogs);
    ASSERT_TRUE(dialogs->IsPanelActive()) << "the introduction plays at the first start";
    MButton* primary = dialogs->primaryButton.Get();
    ASSERT_TRUE(primary);
    EXPECT_EQ(dialogs->panel->GetName(), "DialogCard") << "on the card on screen";

    std::string firstLine;
    for (int line = 0; line < 20 && dialogs->IsPanelActive(); ++line) {
        TypeOut(*primary);
        ASSERT_TRUE(primary->GetGameObject()->IsActiveSelf()) << "line " << line << " shows its answer once typed";
        const std::string text = dialogs->dialogText->GetText();
        EXPECT_FALSE(text.empty());
        if (line == 0) firstLine = text;
        else EXPECT_NE(text, firstLine);
        primary->onClick.Invoke();
        app.RunFrame(FRAME);
    }
    EXPECT_FALSE(dialogs->IsPanelActive());
    EXPECT_TRUE(GlobalDataStore::ds.seenDialogs.count(CharacterDialogKey::JokerIntro));
}

// The saved language is applied while the first line already types: the line must follow it.
TEST_F(DialogPanelViewTest, ALanguageChosenWhileALineTypesShowsAtOnce) {
    DialogController* dialogs = Start();
    ASSERT_TRUE(dialogs);
    const std::string english = dialogs->dialogText->GetText();
    engine::Localization::SetSelectedLocale("de");
    TypeOut(*dialogs->primaryButton.Get());
    const std::string shown = dialogs->dialogText->GetText();
    EXPECT_NE(shown, english);
    EXPECT_EQ(dialogs->dialogText->GetMaxVisibleCharacters(), dialogs->dialogText->GetCharacterCount());
}

}  // namespace
