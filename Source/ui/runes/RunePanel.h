#pragma once

namespace engine {
class GameObject;
class Scene;
}

class RuneUIController;

// Lays out the rune panel (balance, collectors, mission progress, the buy button) as a card over the
// dimmed board, and the jester's buff icons under the HUD bar.
class RunePanel {
public:
    static constexpr float WIDTH = 1000.0f;
    static constexpr float HEIGHT = 640.0f;
    static constexpr float BUFF_ROW_TOP = 150.0f;

    static RuneUIController* Build(engine::GameObject* canvas);
    // The icons follow the jester's buff row, when the scene has one.
    static void BuildBuffRow(engine::Scene& scene, engine::GameObject* canvas);
};
