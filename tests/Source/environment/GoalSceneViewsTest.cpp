/*
 * Checks that the goal controllers' texts appear on signs in the carnival scene, fit there in
 * several languages, stay visible on narrow screens, and that the ascend button opens the right
 * dialog. Each test first fills GlobalDataStore, then creates an Application and loads the scene
 * through LoadGoalsScene, and mostly runs a frame so that controllers can write their labels. The
 * seen dialogs in the store decide whether the ascension platform is unlocked. The store, the
 * locale and the main camera outlive a test, so those that change them put them back at the end.
 */
#include "Source/environment/GoalSceneViews.h"

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/core/SceneManager.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/environment/GoalBar.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/dialogs/CharacterDialogKey.h"
#include "Source/dialogs/DialogController.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/ui/goals/AscendGoalController.h"
#include "Source/ui/goals/CarnivalSceneSetup.h"
#include "Source/ui/goals/JesterHealthGoalController.h"
#include "Source/ui/goals/MainGoalControllerCoinHolder.h"
#include "Source/ui/widgets/MButton.h"

namespace {

// The carnival stage with its goal displays, loaded as the active scene.
const engine::Scene& LoadGoalsScene(engine::Application& app) {
    // CarnivalSceneSetup builds first and the goal views are added to what it made. The returned
    // scene belongs to the application's scene manager, so callers keep the application alive
    // while they use it.
    app.GetSceneManager().RegisterScene("Goals", [](engine::Scene& scene) {
        CarnivalSceneSetup::Build(scene);
        GoalSceneViews::Build(scene);
    });
    app.GetSceneManager().LoadScene("Goals");
    return *app.GetSceneManager().GetActiveScene();
}

// Whether a label is drawn: it stands under a canvas that stands in the scene.
bool OnASign(const engine::Label* label) {
    // Climbs from the label's own object to the nearest canvas and lets that one decide: a label
    // under a screen-space canvas fails even if a world-space canvas stands further up. A null
    // label or one without a canvas fails as well.
    if (!label) return false;
    for (const engine::GameObject* at = label->GetGameObject(); at; at = at->GetParent())
        if (const auto* canvas = at->GetComponent<engine::Canvas>())
            return canvas->renderMode == engine::CanvasRenderMode::WorldSpace;
    return false;
}

// The goal displays write their texts onto signs in the scene, and the ascension sign stands only
// while the ascension platform is unlocked.
TEST(GoalSceneViews, TheGoalsTextsStandOnSignsInTheScene) {
    for (const bool unlocked : {false, true}) {
        // Set before the scene loads, so that the controllers start from this state; the fresh
        // store also removes what the previous round left.
        GlobalDataStore::ds = DataStore();
        GlobalDataStore::ds.seenDialogs = {CharacterDialogKey::JokerIntro};
        // FirstGoal is the one difference between the two rounds, and with it the platform's sign
        // changes from hidden to shown.
        if (unlocked) GlobalDataStore::ds.seenDialogs.insert(CharacterDialogKey::FirstGoal);
        engine::Application app;
        const engine::Scene& scene = LoadGoalsScene(app);
        app.RunFrame(1.0f / 60.0f);

        const auto* holder = scene.FindComponentInChildren<MainGoalControllerCoinHolder>();
        const auto* health = scene.FindComponentInChildren<JesterHealthGoalController>();
        const auto* ascend = scene.FindComponentInChildren<AscendGoalController>(true);
        ASSERT_TRUE(holder && health && ascend);
        for (const engine::Label* label : {holder->currentText.Get(), holder->totalText.Get(), health->text.Get(),
                                           ascend->text.Get(), ascend->progressText.Get()}) {
            // Holds for the locked round too: the ascension labels must already stand on their
            // sign and have text while the platform is hidden.
            ASSERT_TRUE(OnASign(label));
            EXPECT_FALSE(label->GetText().empty()) << label->GetName();
        }
        EXPECT_EQ(health->text->GetText(), "1B / 1B");
        EXPECT_EQ(ascend->text->GetGameObject()->IsActiveInHierarchy(), unlocked) << "shown with the platform";
        EXPECT_TRUE(holder->totalText->GetGameObject()->IsActiveInHierarchy());
        // The bar is checked only in the round where the platform stands.
        if (!unlocked) continue;
        // The value is written to the panel's fill and read from the sign's bar after a frame,
        // which shows that the bar follows the panel. A quarter is exact in a float, so plain
        // equality is enough.
        ascend->progressFill->SetFillAmount(0.25f);
        app.RunFrame(1.0f / 60.0f);
        const auto* bar = ascend->text->GetGameObject()->GetParent()->GetComponent<GoalBar>();
        ASSERT_TRUE(bar && bar->bar);
        EXPECT_EQ(bar->bar->GetFillAmount(), 0.25f) << "the bar draws the panel's fill";
    }
    GlobalDataStore::ds = DataStore();
}

// However long a language's words or the amounts, a sign's line stays within its band.
TEST(GoalSceneViews, EverySignsLinesFitTheirBandsInEveryLanguage) {
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::ds.seenDialogs = {CharacterDialogKey::JokerIntro, CharacterDialogKey::FirstGoal};
    // Nine significant digits give the amounts something long to format, which is the hard case
    // for the narrow bands.
    GlobalDataStore::ds.totalCurrencyEarnings[CurrencyType::Coins] = BigDecimal(BigInteger(123456789), 10);
    engine::Application app;
    const engine::Scene& scene = LoadGoalsScene(app);
    const auto* holder = scene.FindComponentInChildren<MainGoalControllerCoinHolder>();
    const auto* health = scene.FindComponentInChildren<JesterHealthGoalController>();
    const auto* ascend = scene.FindComponentInChildren<AscendGoalController>(true);
    ASSERT_TRUE(holder && health && ascend);
    for (const char* locale : {"en", "de", "ru", "ja", "zh-Hans"}) {
        engine::Localization::SetSelectedLocale(locale);
        // Has to follow the change of locale, because number formats are set up separately from
        // the translated words.
        NumberFormatter::InitLocaleNumberFormat();
        // Gives the controllers a frame to rewrite their labels in the new language before the
        // sizes are read.
        app.RunFrame(1.0f / 60.0f);
        for (engine::Label* label : {holder->currentText.Get(), holder->totalText.Get(), health->text.Get(),
                                     ascend->text.Get(), ascend->progressText.Get()}) {
            const float band = label->GetGameObject()->GetComponent<engine::RectTransform>()->GetSize().y;
            // A text that wraps onto a second line grows taller than its band, which is how an
            // overlong line is caught. The half unit absorbs rounding: a band of 40 accepts up to
            // 40.5.
            EXPECT_LE(label->GetLayout().size.y, band + 0.5f) << locale << ": " << label->GetText();
        }
    }
    // Without this the last locale of the list, and its number format, would carry over into later
    // tests.
    engine::Localization::ClearSelectedLocale();
    NumberFormatter::InitLocaleNumberFormat();
    GlobalDataStore::ds = DataStore();
}

// The sign's ascend button asks the fairy: she offers the ascension when it would grant chips, and
// says no otherwise. It stands aside while an ascension lasts.
TEST(GoalSceneViews, TheAscendButtonOffersTheAscensionWhenItWouldGrantChips) {
    // Pairs the coins earned so far with the dialog that the button should open.
    struct Case {
        BigDecimal earned;
        CharacterDialogKey want;
    };
    // With nothing earned the fairy refuses; the second amount is large enough to grant chips, so
    // she offers the ascension.
    const Case cases[] = {
        {BigDecimal(0), CharacterDialogKey::CantAscend},
        {BigDecimal(BigInteger(5), 12), CharacterDialogKey::MaybeAscend},
    };
    for (const Case& c : cases) {
        GlobalDataStore::ds = DataStore();
        GlobalDataStore::ds.seenDialogs = {CharacterDialogKey::JokerIntro, CharacterDialogKey::FirstGoal};
        GlobalDataStore::ds.totalCurrencyEarnings[CurrencyType::Coins] = c.earned;
        // Made anew for each case, so a dialog still playing from the first cannot be mistaken for
        // the answer in the second.
        engine::Application app;
        const engine::Scene& scene = LoadGoalsScene(app);
        app.RunFrame(1.0f / 60.0f);
        const auto* dialogs = scene.FindComponentInChildren<DialogController>(true);
        MButton* ascend = nullptr;
        // Searches below the platform by object name, since other buttons may stand there too; the
        // assert below catches a name that matches nothing.
        for (MButton* button : scene.FindRoot("AscensionPlatform")->GetComponentsInChildren<MButton>(true))
            if (button->GetGameObject()->GetName() == "AscendButton") ascend = button;
        ASSERT_TRUE(dialogs && ascend);
        EXPECT_TRUE(ascend->GetGameObject()->IsActiveInHierarchy()) << "on the sign, with the platform";
        // Rules out a dialog started by the scene itself, so the one seen after the click must
        // come from the button.
        EXPECT_FALSE(dialogs->GetPlayingDialog());

        ASSERT_TRUE(ascend->Click());
        // The dialog is looked for after one more frame, not straight after the click.
        app.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(dialogs->GetPlayingDialog(), c.want);

        // During an ascension there is nothing to ascend from.
        GlobalDataStore::ds.isAscending = true;
        // The button follows the flag when a frame runs, so each change of isAscending needs a
        // frame before the check.
        app.RunFrame(1.0f / 60.0f);
        // Asks for the button's own switch, not the whole chain: the platform stays up and only
        // the button steps aside.
        EXPECT_FALSE(ascend->GetGameObject()->IsActiveSelf());
        GlobalDataStore::ds.isAscending = false;
        app.RunFrame(1.0f / 60.0f);
        EXPECT_TRUE(ascend->GetGameObject()->IsActiveSelf());
    }
    GlobalDataStore::ds = DataStore();
}

// A player on a 4:3 or 5:4 screen still sees every sign, the ones at the stage's sides too, while a
// screen of 16:9 or wider sees the stage exactly as a camera that keeps its vertical field of view.
TEST(GoalSceneViews, EverySignStaysInViewOnNarrowScreens) {
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::ds.seenDialogs = {CharacterDialogKey::JokerIntro, CharacterDialogKey::FirstGoal};
    engine::Application app;
    const engine::Scene& scene = LoadGoalsScene(app);
    // Collects the canvases by the ending of their object names, hidden ones included. The count
    // of three guards the loops below, which would pass without checking anything if the list were
    // empty.
    std::vector<const engine::GameObject*> signs;
    for (const engine::GameObject* root : scene.GetRootGameObjects())
        for (const engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true))
            if (canvas->GetGameObject()->GetName().ends_with("Sign")) signs.push_back(canvas->GetGameObject());
    ASSERT_EQ(signs.size(), 3u) << "the coin goal, the jester's health and the ascension";

    engine::Camera& camera = engine::Camera::Main();
    // A copy by value, put back at the end, because the main camera is shared with whatever runs
    // next.
    const engine::Camera before = camera;
    CarnivalStage::PlaceCamera(camera);
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 1024}, {1280, 720}, {2560, 1080}}) {
        camera.SetPixelSize(width, height);
        engine::Camera fixedVertical = camera;
        // The copy is taken after the pixel size is set, so the two cameras differ only in the
        // gate aspect; with 0 the copy keeps its vertical field of view on any screen.
        fixedVertical.SetGateAspect(0.0f);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height);
        for (const engine::GameObject* sign : signs) {
            const glm::vec3 at = camera.WorldToScreenPoint(sign->GetTransform().GetPosition());
            EXPECT_GT(at.x, 0.0f) << screen << ": " << sign->GetName();
            EXPECT_LT(at.x, static_cast<float>(width)) << screen << ": " << sign->GetName();
            EXPECT_GT(at.y, 0.0f) << screen << ": " << sign->GetName();
            EXPECT_LT(at.y, static_cast<float>(height)) << screen << ": " << sign->GetName();
            // Compares the aspect with 16:9 in whole numbers to avoid rounding. For 1280x720 both
            // sides are 11520, so it counts as wide; for 1024x768 it is 9216 against 12288, so
            // only the visibility checks apply.
            if (width * 9 >= height * 16) {
                EXPECT_EQ(at, fixedVertical.WorldToScreenPoint(sign->GetTransform().GetPosition())) << screen;
            }
        }
    }
    camera = before;
    GlobalDataStore::ds = DataStore();
}

}  // namespace
