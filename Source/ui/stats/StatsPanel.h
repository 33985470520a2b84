#pragma once

namespace engine {
class GameObject;
}

class StatsScreenController;

// Lays out the statistics screen: the best hands on the left, the table of hand types on the right
// in a scrolling list, on a card over the dimmed board.
class StatsPanel {
public:
    static constexpr float WIDTH = 1720.0f;
    static constexpr float HEIGHT = 960.0f;
    static constexpr float TOP_ROW_HEIGHT = 140.0f;
    static constexpr float TABLE_ROW_HEIGHT = 56.0f;

    static StatsScreenController* Build(engine::GameObject* canvas);
};
