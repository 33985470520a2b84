#pragma once

#include <glm/vec3.hpp>

#include "Engine/core/Scene.h"

// The game scene's upgrade screens: the bottom bar with the "Upgrades (n)", ascension and rune
// store buttons, the three tree panels they open over the dimmed board, and the upgrade sign on
// the coin jar.
class UpgradePanels {
public:
    static constexpr const char* CANVAS_NAME = "UpgradesCanvas";
    static constexpr const char* BAR_CANVAS_NAME = "UpgradesBarCanvas";
    // Narrow enough that the three buttons clear the menu's badges in the corner beside them.
    static constexpr float BAR_BUTTON_WIDTH = 310.0f;
    static constexpr float BAR_BUTTON_HEIGHT = 78.0f;
    static constexpr float BAR_GAP = 24.0f;
    static constexpr float BAR_BOTTOM = 18.0f;
    static constexpr float PANEL_WIDTH = 1700.0f;
    static constexpr float PANEL_HEIGHT = 860.0f;
    // The upgrade sign stands on the coin jar's front; world units per sign unit.
    static constexpr glm::vec3 SIGN_OFFSET{0.0f, 9.0f, -9.0f};
    static constexpr float SIGN_SCALE = 0.06f;

    static void Build(engine::Scene& scene);
};
