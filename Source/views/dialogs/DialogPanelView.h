#pragma once

namespace engine {
class Scene;
}  // namespace engine

// Puts the character dialogs on screen: a speech card under the jester with the speaker's
// portrait, the line typing out and the two answer buttons, on a canvas of its own. It takes over
// the dialog controller's panel, text, buttons and speaker objects.
class DialogPanelView {
public:
    static constexpr const char* CANVAS_NAME = "DialogCanvas";
    static constexpr float PANEL_WIDTH = 1040.0f;
    static constexpr float PANEL_HEIGHT = 230.0f;
    // From the top of the screen to the top of the card, in reference units: below the jester's face.
    static constexpr float PANEL_TOP = 300.0f;

    static void Build(engine::Scene& scene);
};
