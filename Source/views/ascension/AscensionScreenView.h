#pragma once

namespace engine {
class Scene;
}  // namespace engine

// Puts the ascension in progress on screen: a card on the emptied board that says what to do, with
// the button that, after one more question, ends the ascension. The card is the ascension screen's
// own object, so it shows exactly while the ascension manager shows that screen.
class AscensionScreenView {
public:
    static constexpr const char* SCREEN_NAME = "AscensionScreen";
    static constexpr float CARD_WIDTH = 1000.0f;
    static constexpr float CARD_HEIGHT = 340.0f;

    static void Build(engine::Scene& scene);
};
