/*
 * Checks how rune missions and buffs are drawn: the mission fill as a pure calculation, and the
 * buff row as a view bound repeatedly to a changing list. The row test keeps one icon's pointer
 * throughout, which shows that icons are hidden and reused, not destroyed and made again.
 */
#include "Source/ui/runes/RuneUIController.h"

#include <limits>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"
#include "Source/ui/runes/BuffRowView.h"

namespace {

TEST(RuneMission, TheFillIsThePartOfTheMissionDone) {
    struct Case { float remaining, duration, fill; };
    const float inf = std::numeric_limits<float>::infinity();
    // The fill is one minus remaining over duration: 75 of 150 gives 0.5. With 400 of 300 that
    // would be negative, so it stops at 0, and a zero duration counts as done instead of being
    // divided by.
    for (const Case c : {Case{75, 150, 0.5f}, Case{0, 300, 1.0f}, Case{0, inf, 1.0f}, Case{400, 300, 0.0f}, Case{10, 0, 1.0f}})
        EXPECT_FLOAT_EQ(RuneUIController::MissionFill(c.remaining, c.duration), c.fill) << c.remaining << "/" << c.duration;
}

TEST(BuffRowView, IconsHideWhenTheirStacksRunOutAndComeBackInTheirPlace) {
    engine::Application app;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* row = canvas->CreateChild("Buffs");
    row->AddComponent<engine::RectTransform>();
    auto* view = row->AddComponent<BuffRowView>();

    BuffIcon hex{BuffType::ArcaneHex, 2, "hexed", 5.0f, 10.0f};
    BuffIcon burn{BuffType::IncendiaryBurn, 1, "burning", 1.0f, 4.0f};
    std::vector<BuffIcon> icons = {hex, burn};
    view->Bind(&icons);
    BuffController* hexIcon = view->GetIcon(BuffType::ArcaneHex);
    ASSERT_NE(hexIcon, nullptr);
    EXPECT_EQ(hexIcon->GetGameObject()->GetName(), "ArcaneHex Buff");
    EXPECT_EQ(hexIcon->stackCountText->GetText(), "2");
    // Five of ten seconds remain, so the image is half full.
    EXPECT_FLOAT_EQ(hexIcon->durationFillImage->GetFillAmount(), 0.5f);
    const TooltipConfig tooltip = hexIcon->BuildTooltip();
    EXPECT_EQ(tooltip.title, "Arcane Hex");
    EXPECT_EQ(tooltip.text.rfind("hexed\n", 0), 0u);

    icons = {burn};
    view->Bind(&icons);
    EXPECT_FALSE(hexIcon->GetGameObject()->IsActiveSelf());
    icons = {burn, hex};
    view->Bind(&icons);
    // The list now has the hex second, yet the lookup by type returns the very object that was
    // hidden.
    EXPECT_EQ(view->GetIcon(BuffType::ArcaneHex), hexIcon);
    EXPECT_TRUE(hexIcon->GetGameObject()->IsActiveSelf());

    // A null list is a valid binding and hides the icons still showing.
    view->Bind(nullptr);
    EXPECT_FALSE(view->GetIcon(BuffType::IncendiaryBurn)->GetGameObject()->IsActiveSelf());
}

}  // namespace
