#pragma once

namespace engine {
class Scene;
}

// The rest of the HUD bar around the coin counter: the chip counter with the ascension bonus on its
// left, the rune counter on its right and the play timer under it, each shown once its phase of the
// game is reached.
class HudBar {
public:
    static constexpr float COUNTER_WIDTH = 300.0f;
    static constexpr float GAP = 12.0f;

    // Adds them to the HUD canvas of the scene being built (made by the coin counter).
    static void Build(engine::Scene& scene);
};
