#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/text/Sprite.h"

// One frame of a button's press animation: the body and mask pictures, where the mask sits and how
// tall the highlight object stands.
struct MButtonSpriteState {
    engine::Sprite mainSprite;
    engine::Sprite maskSprite;
    glm::vec2 maskOffset{0.0f};
    // Only y is used: the vertical scale of the highlight object.
    glm::vec3 highlightScale{1.0f};
};
