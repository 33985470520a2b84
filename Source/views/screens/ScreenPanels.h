#pragma once

#include <string>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
}

// The game's screens and the buttons that open them: quests, achievements, statistics, runes and
// settings, each a card over the dimmed board. Opening one closes the others, so at most one covers
// the board at a time.
class ScreenPanels : public engine::Component {
public:
    static constexpr const char* CANVAS_NAME = "ScreensCanvas";
    static constexpr const char* MENU_CANVAS_NAME = "ScreensMenuCanvas";
    static constexpr float MENU_BUTTON_WIDTH = 200.0f;
    static constexpr float MENU_BUTTON_HEIGHT = 64.0f;

    static void Build(engine::Scene& scene);

    // Opens the named panel (its object's name) and closes every other one.
    void Open(const std::string& name);
    std::vector<engine::Ref<engine::GameObject>> panels;
};
