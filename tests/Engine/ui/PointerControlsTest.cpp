/*
 * Feeds pointer frames through the shared fixture to real controls and checks what they report. A
 * slider turns the pointer's place along its box into a value in its range, and a toggle flips
 * after a press and a release over it.
 */
#include <gtest/gtest.h>

#include "Engine/ui/Slider.h"
#include "Engine/ui/Toggle.h"
#include "UiFixture.h"

namespace {

class PointerControlsTest : public uitest::UiFixture {};

TEST_F(PointerControlsTest, PressingAndDraggingASliderSetsItsValueAndFill) {
    auto* rect = Box("slider", nullptr, 100, 100, 400, 40);
    auto* slider = rect->GetGameObject()->AddComponent<engine::Slider>();
    auto* fill = Box("fill", rect->GetGameObject(), 0, 0, 0, 0);
    slider->fillRect = fill;
    slider->SetRange(0.0f, 10.0f);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    Frame({200, 120}, true);   // a quarter along
    Frame({400, 120}, true);   // dragged to three quarters
    Frame({900, 120}, true);   // past the end: the top of the range
    // The release adds no entry: four frames give just three values.
    Frame({900, 120}, false);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);

    // A live slider would take the press at x = 100, its left edge, as 0; the value stays 10.
    slider->SetInteractable(false);
    Frame({100, 120}, true);
    Frame({100, 120}, false);
    EXPECT_EQ(slider->GetValue(), 10.0f);
}

TEST_F(PointerControlsTest, ClickingAToggleFlipsItAndShowsItsMark) {
    auto* rect = Box("toggle", nullptr, 0, 0, 50, 50);
    auto* toggle = rect->GetGameObject()->AddComponent<engine::Toggle>();
    auto* mark = Box("mark", rect->GetGameObject(), 0, 0, 50, 50)->GetGameObject()->GetComponent<engine::Image>();
    toggle->graphic = mark;
    // Comes after the graphic is assigned, so the mark starts out hidden.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->IsEnabled());
    Frame({10, 10}, true);
    Frame({10, 10}, false);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->IsEnabled());
}

}  // namespace
