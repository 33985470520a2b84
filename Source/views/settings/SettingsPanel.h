#pragma once

namespace engine {
class GameObject;
}

class SettingsController;

// Lays out the settings panel: a card over the dimmed board with the language stepper, the three
// volume sliders, quality, vibration, the reset button and the version; the frame-rate cap and
// full-screen controls are there but hidden.
class SettingsPanel {
public:
    static constexpr float WIDTH = 1000.0f;
    static constexpr float HEIGHT = 900.0f;

    // The panel on canvas, open until its first frame has applied every stored setting.
    static SettingsController* Build(engine::GameObject* canvas);
};
