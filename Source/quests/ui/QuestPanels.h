#pragma once

namespace engine {
class GameObject;
}

class QuestUIController;
class AchievementUIController;
class QuestRowUIController;

// Lays out the quest and achievement panels and their rows: cards over the dimmed board, each row a
// darker strip with its objective on the left and its buttons on the right.
class QuestPanels {
public:
    static constexpr float PANEL_WIDTH = 1400.0f;
    static constexpr float ROW_WIDTH = 1300.0f;
    static constexpr float ROW_HEIGHT = 100.0f;
    // At least the most quest slots the upgrades can give.
    static constexpr int QUEST_ROWS = 5;

    // One row under parent, as the index-th from the top.
    static QuestRowUIController* MakeRow(engine::GameObject* parent, int index);
    static QuestUIController* BuildQuestPanel(engine::GameObject* canvas);
    static AchievementUIController* BuildAchievementPanel(engine::GameObject* canvas);
};
