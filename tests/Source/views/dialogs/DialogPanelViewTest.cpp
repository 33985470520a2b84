#include "Source/views/dialogs/DialogPanelView.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/core/SceneManager.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/TemporaryFolder.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/dialogs/DialogController.h"
#include "Source/ui/goals/CarnivalSceneSetup.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/views/screens/ScreenPanels.h"
#include "Source/views/upgrades/UpgradePanels.h"
#include "Source/views/upgrades/UpgradeStorePanel.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The game scene's dialogs and their card on screen, after the first frame.
class DialogPanelViewTest : public ::testing::Test {
protected:
    // The settings screen reads the preferences from the data folder.
    DialogPanelViewTest() {
        engine::PersistentData::SetPath(folder.Path());
        GlobalDataStore::ds = DataStore();
    }
    ~DialogPanelViewTest() override {
        engine::Localization::ClearSelectedLocale();
        GlobalDataStore::ds = DataStore();
    }

    // The scene with the dialogs and their card, and what else builds before or after the card.
    DialogController* Start(const std::function<void(engine::Scene&)>& alsoBuild = {}, bool beforeTheCard = false) {
        app.GetSceneManager().RegisterScene("Dialogs", [alsoBuild, beforeTheCard](engine::Scene& scene) {
            CarnivalSceneSetup::Build(scene);
            if (alsoBuild && beforeTheCard) alsoBuild(scene);
            DialogPanelView::Build(scene);
            if (alsoBuild && !beforeTheCard) alsoBuild(scene);
        });
        app.GetSceneManager().LoadScene("Dialogs");
        app.RunFrame(FRAME);
        return app.GetSceneManager().GetActiveScene()->FindComponentInChildren<DialogController>(true);
    }
    // Runs frames until the line has typed out and shows its answer.
    void TypeOut(const MButton& answer) {
        for (int i = 0; i < 2000 && !answer.GetGameObject()->IsActiveSelf(); ++i) app.RunFrame(FRAME);
    }

    engine::TemporaryFolder folder{"dialog-panel-view-test"};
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

// What the pointer meets at the centre of a rectangle on screen.
engine::GameObject* HitAtCentreOf(const engine::RectTransform& rect) {
    // Headless frames draw nothing, so the card's layout is brought up to date here.
    rect.GetGameObject()->GetComponentInParent<engine::Canvas>(true)->PrepareLayout();
    const engine::RectTransform::Corners corners = rect.GetWorldCorners();
    const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    return engine::EventSystem::Current().Raycast(centre).gameObject.Get();
}

bool IsWithin(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->GetParent())
        if (object == root) return true;
    return false;
}

// The speech card answers the pointer over the board, but a panel the player opens while the
// jester speaks comes over it: it draws above the card and takes the pointer where they overlap.
TEST_F(DialogPanelViewTest, APanelOpenedWhileTheJesterSpeaksCoversTheSpeechCard) {
    engine::Camera::Main().SetPixelSize(1920, 1080);
    struct Case {
        const char* panel;
        std::function<void(engine::Scene&)> build;
        std::function<engine::GameObject*(engine::Scene&)> open;
    };
    const Case cases[] = {
        {"upgrade tree", UpgradePanels::Build,
         [](engine::Scene& scene) {
             auto* tree = scene.FindComponentInChildren<UpgradeStorePanel>(true);
             tree->Open();
             return tree->GetGameObject();
         }},
        {"quests screen", ScreenPanels::Build,
         [](engine::Scene& scene) {
             scene.FindComponentInChildren<ScreenPanels>(true)->Open("QuestPanel");
             return scene.FindRoot(ScreenPanels::CANVAS_NAME);
         }},
    };
    // Whichever of the two the scene makes first.
    for (const Case& c : cases)
        for (const bool panelFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.panel) + (panelFirst ? ", built before the card" : ", built after the card"));
            engine::EventSystem::Current().Reset();
            DialogController* dialogs = Start(c.build, panelFirst);
            ASSERT_TRUE(dialogs && dialogs->IsPanelActive());
            MButton* answer = dialogs->primaryButton.Get();
            TypeOut(*answer);
            const auto* answerRect = answer->GetGameObject()->GetComponent<engine::RectTransform>();
            EXPECT_TRUE(IsWithin(HitAtCentreOf(*answerRect), answer->GetGameObject()))
                << "with no panel open the answer takes the pointer";

            engine::GameObject* panel = c.open(*app.GetSceneManager().GetActiveScene());
            app.RunFrame(FRAME);
            EXPECT_TRUE(IsWithin(HitAtCentreOf(*answerRect), panel)) << "the open panel is on top";
            EXPECT_TRUE(dialogs->IsPanelActive()) << "the card waits beneath the panel";
        }
    engine::EventSystem::Current().Reset();
}

}  // namespace
