/*
 * Shows a dialog through its static entry point and checks the texts, the offered buttons, the
 * callbacks and the logged refusals. The fixture builds one dialog with its labels and buttons,
 * and Show reaches it through the shared instance rather than through a parameter. A config
 * selects the buttons and carries the callbacks; pressing a button runs its callback and leaves
 * the dialog hidden unless the callback showed another. The configs are locals whose lambdas
 * capture by reference, so they and the captured variables live until the press.
 */
#include "Source/ui/widgets/GenericDialogController.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/LogCapture.h"

namespace {

class GenericDialogTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("dialog");
        engine::GameObject* panel = object->CreateChild("panel");
        titleText = panel->CreateChild("title")->AddComponent<engine::Label>();
        bodyText = panel->CreateChild("body")->AddComponent<engine::Label>();
        primary = panel->CreateChild("primary")->AddComponent<MButton>();
        secondary = panel->CreateChild("secondary")->AddComponent<MButton>();
        close = panel->CreateChild("close")->AddComponent<MButton>();
        // Wired while inactive, as the scene does, so the dialog wakes with its parts in place.
        object->SetActive(false);
        dialog = object->AddComponent<GenericDialogController>();
        dialog->root = panel;
        dialog->titleText = titleText;
        dialog->bodyText = bodyText;
        dialog->primaryButton = primary;
        dialog->secondaryButton = secondary;
        dialog->closeButton = close;
        object->SetActive(true);
    }
    static bool Shown(const MButton* button) { return button->GetGameObject()->IsActiveInHierarchy(); }

    // Declared first, so the application exists before SetUp creates objects and is destroyed
    // after the log capture.
    engine::Application app;
    engine::LogCapture log;
    GenericDialogController* dialog = nullptr;
    engine::Label* titleText = nullptr;
    engine::Label* bodyText = nullptr;
    MButton* primary = nullptr;
    MButton* secondary = nullptr;
    MButton* close = nullptr;
};

TEST_F(GenericDialogTest, ARefusalShowsOnlyTheCloseButton) {
    GenericDialogConfig config;
    config.title = "Hands full";
    config.body = "Every hand holds a joker.";
    config.enablePrimaryButton = false;
    config.enableSecondaryButton = false;
    // With both answers disabled the close button is the only way out, and its default is left as
    // it is.
    GenericDialogController::Show(&config);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(titleText->GetText(), "Hands full");
    EXPECT_EQ(bodyText->GetText(), "Every hand holds a joker.");
    EXPECT_FALSE(Shown(primary));
    EXPECT_FALSE(Shown(secondary));
    ASSERT_TRUE(Shown(close));
    EXPECT_TRUE(close->Click());
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(GenericDialogTest, AnswersRunTheirCallbackOnceThenHide) {
    int primaryRuns = 0;
    GenericDialogConfig config;
    config.onPrimaryButtonPressed = [&] { ++primaryRuns; };
    GenericDialogController::Show(&config);
    EXPECT_TRUE(Shown(primary) && Shown(secondary) && Shown(close)) << "every button is offered by default";
    primary->Click();
    EXPECT_EQ(primaryRuns, 1);
    EXPECT_FALSE(dialog->IsShown());
    // Click reports whether the press was taken. The count after it proves that the callback did
    // not run a second time.
    EXPECT_FALSE(primary->Click()) << "hidden buttons cannot be pressed";
    EXPECT_EQ(primaryRuns, 1);

    config.enableCloseButton = config.enablePrimaryButton = config.enableSecondaryButton = false;
    GenericDialogController::Show(&config);
    // These calls go to the dialog directly and pass by the hidden buttons, so the dialog itself
    // has to respect the enable flags of the current config.
    dialog->PressClose();
    dialog->PressPrimary();
    EXPECT_TRUE(dialog->IsShown()) << "no button: the dialog cannot close itself";
}

TEST_F(GenericDialogTest, ASecondShowReplacesTheTextsAndCallbacks) {
    std::string ran;
    GenericDialogConfig first;
    first.title = "First";
    first.onPrimaryButtonPressed = [&] { ran += "first;"; };
    GenericDialogConfig second;
    second.title = "Second";
    second.onPrimaryButtonPressed = [&] { ran += "second;"; };
    GenericDialogController::Show(&first);
    // Shown without closing the first. If callbacks were added up instead of replaced, one click
    // would give "first;second;".
    GenericDialogController::Show(&second);
    EXPECT_EQ(titleText->GetText(), "Second");
    primary->Click();
    EXPECT_EQ(ran, "second;");
}

TEST_F(GenericDialogTest, AnAnswerMayShowAFollowUp) {
    GenericDialogConfig followUp;
    followUp.title = "Sold";
    GenericDialogConfig config;
    // Show runs here while the first answer is still being handled. Hiding after the callback
    // without a further check would close the follow-up, so the order of hiding and calling
    // matters in the dialog.
    config.onSecondaryButtonPressed = [&] { GenericDialogController::Show(&followUp); };
    GenericDialogController::Show(&config);
    secondary->Click();
    EXPECT_TRUE(dialog->IsShown()) << "the follow-up is not hidden by the answer that showed it";
    EXPECT_EQ(titleText->GetText(), "Sold");
}

TEST_F(GenericDialogTest, RefusedShowsAndDuplicates) {
    // Tested while an instance exists, so the warning can only be about the config.
    GenericDialogController::Show(nullptr);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "GenericDialogController.Show called with null config."));

    // The new object is active, so the component wakes inside AddComponent and the check for a
    // second instance has already run on the next line.
    auto* duplicate = engine::GameObject::Create("second")->AddComponent<GenericDialogController>();
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Multiple GenericDialogController instances detected. Disabling duplicate."));
    EXPECT_FALSE(duplicate->IsEnabled());
    EXPECT_EQ(GenericDialogController::instance.Get(), dialog) << "the first keeps serving";

    dialog->GetGameObject()->Destroy();
    // One frame lets the destruction take effect before Show is called again. The disabled
    // duplicate still exists at that point but has not become the instance, hence the warning.
    app.RunFrame(0.02f);
    GenericDialogConfig config;
    GenericDialogController::Show(&config);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "GenericDialogController.Show called before an instance was initialized."));
}

}  // namespace
