/*
 * Checks the widget panels through whole frames: each test starts from a fresh fixture window with
 * the panels built into its active scene, reaches a widget through its static instance, opens it
 * by a static call and reads the outcome back from that instance. The dialog test then closes it
 * with simulated pointer taps.
 */
#include "Source/views/widgets/WidgetPanels.h"

#include <gtest/gtest.h>

#include "Engine/core/SceneManager.h"
#include "Source/ui/widgets/GenericDialogController.h"
#include "Source/ui/widgets/TooltipManager.h"
#include "WidgetFixture.h"

namespace {

class WidgetPanelsTest : public widgettest::WidgetFixture {
protected:
    // The base constructor has already set up the camera size, event system and canvas, so the
    // panels are built on top of those before the test body runs.
    WidgetPanelsTest() { WidgetPanels::Build(*app.GetSceneManager().GetActiveScene()); }
};

TEST_F(WidgetPanelsTest, TheDialogShowsARefusalOverTheBoardAndClosesByItsButton) {
    GenericDialogController* dialog = GenericDialogController::instance.Get();
    // A null instance ends the test here, before the lines below dereference it.
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsShown());
    GenericDialogConfig refusal;
    refusal.title = "Can't buy that";
    refusal.enablePrimaryButton = refusal.enableSecondaryButton = false;
    GenericDialogController::Show(&refusal);
    EXPECT_EQ(dialog->titleText->GetText(), "Can't buy that");

    // The close button sits in the card's upper-right corner, the card centred on the screen.
    const glm::vec2 close{960 + WidgetPanels::DIALOG_WIDTH / 2 - 50, 540 + WidgetPanels::DIALOG_HEIGHT / 2 - 50};
    Tap({200, 200});
    EXPECT_TRUE(dialog->IsShown()) << "the dimmed board around it takes no taps";
    Tap(close);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(WidgetPanelsTest, TheTooltipPanelHasEveryPart) {
    TooltipManager* manager = TooltipManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->tooltipRect && manager->tooltipText && manager->tooltipSubText && manager->tooltipButton &&
                manager->tooltipButtonInacticeState && manager->tooltipButtonRect && manager->canvas);
    TooltipConfig config;
    config.text = "Hello";
    TooltipManager::ShowTooltip(nullptr, config, engine::Rect{100, 100, 50, 50}, true, nullptr);
    EXPECT_TRUE(manager->IsShown());
    EXPECT_GT(manager->tooltipRect->GetSize().x, 28.0f) << "sized to its text";
}

}  // namespace
