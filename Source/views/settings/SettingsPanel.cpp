/*
 * Builds the panel's object tree in code and hands its controls to a SettingsController. Build
 * makes the card, places rows at fixed offsets from its edges and stores each control in the
 * controller's public references. It must fill them before the controller's Start runs, because
 * Start sets up only the controls it finds there. Slider captions, the language name, the reset
 * text and the version start empty and are written by the controller.
 */
#include "Source/views/settings/SettingsPanel.h"

#include <string>

#include "Engine/core/GameObject.h"
#include "Source/views/screens/ScreenKit.h"
#include "Source/views/settings/SettingsController.h"

namespace {

constexpr float ROW_LEFT = 70.0f;
// The margin is taken off both sides: 1000 - 2 * 70 = 860.
constexpr float ROW_WIDTH = SettingsPanel::WIDTH - 2 * ROW_LEFT;

// A caption over a slider, top-aligned at y below the card's top edge.
MSlider* SliderRow(engine::GameObject* card, const std::string& name, float y) {
    // Of the row's 100 units the caption takes the top 46 and the slider 30, starting 12 above the
    // bottom, which leaves 12 between them.
    engine::RectTransform* row = ScreenKit::Rect(name, card, {0.5f, 1}, {0.5f, 1}, {0, y}, {ROW_WIDTH, 100});
    engine::Label* caption = ScreenKit::Text(ScreenKit::Rect("Label", row->GetGameObject(), {0, 1}, {0, 1}, {0, 0},
                                                             {ROW_WIDTH, 46}),
                                             34.0f, engine::TextAnchor::MiddleLeft);
    caption->wrap = false;
    engine::Slider* slider =
        ScreenKit::Slider(ScreenKit::Rect("Slider", row->GetGameObject(), {0, 0}, {0, 0}, {10, 12}, {ROW_WIDTH - 20, 30}));
    // The MSlider ties the two parts together; the controller reaches both the label and the
    // slider through it.
    auto* control = row->GetGameObject()->AddComponent<MSlider>();
    control->label = caption;
    control->slider = slider;
    return control;
}

}  // namespace

SettingsController* SettingsPanel::Build(engine::GameObject* canvas) {
    const ScreenKit::Panel panel = ScreenKit::ModalPanel("SettingsPanel", canvas, "SETTINGS_TITLE", {WIDTH, HEIGHT});
    engine::GameObject* card = panel.card;
    // Sits on the root rather than the card, so when the controller deactivates its own object the
    // whole panel disappears.
    auto* controller = panel.root->AddComponent<SettingsController>();

    // The language stepper: caption on the left, the language between two arrows on the right.
    engine::RectTransform* language = ScreenKit::Rect("Language", card, {0.5f, 1}, {0.5f, 1}, {0, -120}, {ROW_WIDTH, 70});
    auto* stepper = language->GetGameObject()->AddComponent<LanguageSettings>();
    engine::Label* caption = ScreenKit::Text(
        ScreenKit::Rect("Label", language->GetGameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {360, 60}), 36.0f,
        engine::TextAnchor::MiddleLeft);
    caption->wrap = false;
    stepper->label = caption;
    // Measured from the left of the 860-wide row, the caption ends at 360, the previous arrow
    // spans 390 to 460, the name 470 to 770 and the next arrow 790 to 860. A wider name box would
    // run into the arrows.
    engine::Label* name = ScreenKit::Text(
        ScreenKit::Rect("LanguageName", language->GetGameObject(), {1, 0.5f}, {1, 0.5f}, {-90, 0}, {300, 60}), 36.0f,
        engine::TextAnchor::MiddleCenter, ScreenKit::PRIMARY_COLOR);
    name->bold = true;
    name->wrap = false;
    stepper->languageLabel = name;
    // The arrow handlers hold a Ref and test it on each press, so a press after the stepper is
    // gone does nothing.
    const engine::Ref<LanguageSettings> steps(stepper);
    MButton* previous = ScreenKit::Button(
        ScreenKit::Rect("Previous", language->GetGameObject(), {1, 0.5f}, {1, 0.5f}, {-400, 0}, {70, 64}), "\u25C0",
        ScreenKit::SECONDARY_COLOR, 32.0f);
    previous->onClick.Subscribe([steps] {
        if (LanguageSettings* s = steps.Get()) s->PreviousValue();
    });
    MButton* next = ScreenKit::Button(ScreenKit::Rect("Next", language->GetGameObject(), {1, 0.5f}, {1, 0.5f}, {0, 0}, {70, 64}),
                                      "\u25B6", ScreenKit::SECONDARY_COLOR, 32.0f);
    next->onClick.Subscribe([steps] {
        if (LanguageSettings* s = steps.Get()) s->NextValue();
    });
    controller->languageSettings = stepper;

    // Rows are 110 apart and 100 high, which leaves a gap of 10.
    controller->sfxVolumeSlider = SliderRow(card, "SfxVolume", -205);
    controller->objectSfxVolumeSlider = SliderRow(card, "ObjectSfxVolume", -315);
    controller->musicVolumeSlider = SliderRow(card, "MusicVolume", -425);
    controller->qualitySlider = SliderRow(card, "Quality", -535);
    // Shares the quality slider's place, which works because the controller's Start hides the cap.
    // Showing both needs a row of its own for one of them.
    controller->fpsCapSlider = SliderRow(card, "FpsCap", -535);

    engine::RectTransform* vibration = ScreenKit::Rect("Vibration", card, {0.5f, 1}, {0.5f, 1}, {0, -655}, {ROW_WIDTH, 64});
    ScreenKit::LocalizedText(ScreenKit::Rect("Label", vibration->GetGameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {600, 60}),
                             "SETTINGS_VIBRATION_LABEL", 36.0f, engine::TextAnchor::MiddleLeft)
        ->wrap = false;
    controller->vibrationToggle =
        ScreenKit::Toggle(ScreenKit::Rect("Toggle", vibration->GetGameObject(), {1, 0.5f}, {1, 0.5f}, {0, 0}, {60, 60}));
    // Lies over the vibration toggle: that row's right edge is also 70 in from the card's. Start
    // hides this one and shows the other.
    controller->fullscreenToggle =
        ScreenKit::Toggle(ScreenKit::Rect("FullScreen", card, {1, 1}, {1, 1}, {-ROW_LEFT, -655}, {60, 60}));

    controller->resetButton = ScreenKit::Button(ScreenKit::Rect("Reset", card, {0.5f, 0}, {0.5f, 0}, {0, 50}, {520, 84}),
                                                "", ScreenKit::SECONDARY_COLOR, 34.0f);
    // On the 1000-wide card the centred reset button spans 240 to 760 and this one 760 to 960, so
    // widening either makes them overlap.
    controller->saveButton = ScreenKit::Button(ScreenKit::Rect("Save", card, {1, 0}, {1, 0}, {-40, 50}, {200, 84}), "",
                                               ScreenKit::PRIMARY_COLOR, 34.0f);
    engine::Label* version = ScreenKit::Text(ScreenKit::Rect("Version", card, {0, 0}, {0, 0}, {30, 14}, {200, 36}), 24.0f,
                                             engine::TextAnchor::LowerLeft, ScreenKit::SUB_TEXT_COLOR);
    version->wrap = false;
    controller->versionText = version;
    return controller;
}
