#pragma once

#include <glm/vec2.hpp>

#include "Engine/core/GameObject.h"
#include "Source/views/upgrades/UpgradeButton.h"

// Builds the look of an upgrade button: a rounded dark card with the upgrade's name, its level
// badge in the corner, a shade with a cross while it is locked and a green check once complete.
class UpgradeButtonView {
public:
    static UpgradeButton* Create(engine::GameObject& parent, glm::vec2 size);
};
