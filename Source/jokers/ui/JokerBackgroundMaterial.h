#pragma once

#include <memory>
#include <string>

#include "Engine/core/Color.h"
#include "Engine/core/Material.h"
#include "Source/jokers/JokerType.h"

// The look of one joker kind: its card background, its icon glyph and its colour.
struct JokerBackgroundMaterial {
    JokerType jokerType = JokerType::None;
    std::shared_ptr<engine::Material> bgMaterial;
    std::string icon;
    engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
};
