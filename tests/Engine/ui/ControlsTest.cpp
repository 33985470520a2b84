/*
 * Drives a Toggle and a Slider from code and records what their onValueChanged events report. The
 * listeners append to vectors, so each expected list shows both which calls raised the event and
 * which stayed silent. State carries over from step to step, so the order of the calls matters.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/ui/Slider.h"
#include "Engine/ui/Toggle.h"

namespace {

using engine::GameObject;

TEST(Toggle, RaisesOnChangeOnlyAndRemoveAllKeepsPersistentListeners) {
    engine::Application app;
    auto* toggle = GameObject::Create("toggle")->AddComponent<engine::Toggle>();
    std::vector<bool> persistent;
    std::vector<bool> byCode;
    toggle->onValueChanged.AddPersistentListener([&](bool v) { persistent.push_back(v); });
    toggle->onValueChanged.AddListener([&](bool v) { byCode.push_back(v); });

    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->Click();
    // The first SetIsOn reports true and the repeat is silent. The toggle is then switched off
    // without notice, so the click turns it on and reports true again.
    EXPECT_EQ(byCode, (std::vector<bool>{true, true}));

    toggle->onValueChanged.RemoveAllListeners();
    toggle->Click();
    EXPECT_EQ(byCode.size(), 2u);
    EXPECT_EQ(persistent, (std::vector<bool>{true, true, false}));

    toggle->SetInteractable(false);
    toggle->Click();
    EXPECT_FALSE(toggle->IsOn());
}

TEST(Slider, ClampsRoundsAndReportsChangedValues) {
    engine::Application app;
    auto* slider = GameObject::Create("slider")->AddComponent<engine::Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider->SetValue(0.8f);
    slider->SetValue(0.8f);
    slider->SetValue(5.0f);
    // The repeated 0.8 is not reported, and 5 is clamped to the top of the default range before it
    // is reported.
    EXPECT_EQ(seen, (std::vector<float>{0.8f, 1.0f}));

    seen.clear();
    slider->SetRange(0.0f, 6.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.5f);
    slider->SetValue(3.5f);
    EXPECT_EQ(seen, (std::vector<float>{2.0f, 4.0f})) << "halves go to the even neighbour";
    slider->SetRange(0.0f, 2.0f);
    EXPECT_EQ(slider->GetValue(), 2.0f) << "a narrower range pulls the value in";
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 1.0f);
}

}  // namespace
