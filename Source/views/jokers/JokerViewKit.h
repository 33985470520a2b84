#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "Engine/core/Color.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"

class JokerController;
class MButton;

// The shared look of the joker, expedition and deck screens: rounded panels, captions, springy
// buttons and joker cards, in reference units.
class JokerViewKit {
public:
    static constexpr engine::Color PANEL_COLOR{0.10f, 0.07f, 0.20f, 0.96f};
    static constexpr engine::Color BORDER_COLOR{1.0f, 0.90f, 0.65f, 0.55f};
    static constexpr engine::Color TEXT_COLOR{1.0f, 0.95f, 0.85f, 1.0f};
    static constexpr engine::Color PRIMARY_COLOR{0.93f, 0.66f, 0.18f, 1.0f};
    static constexpr engine::Color SECONDARY_COLOR{0.36f, 0.30f, 0.50f, 1.0f};
    static constexpr engine::Color DIM_COLOR{0.02f, 0.0f, 0.06f, 0.62f};

    // A rectangle anchored and pivoted at the same point of its parent.
    static engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                                       glm::vec2 position, glm::vec2 size);
    // A rounded panel filling the object, with a light border unless bordered is false.
    static engine::Image* Panel(engine::GameObject* object, engine::Color color, bool bordered = true);
    static engine::Label* Caption(engine::GameObject* parent, float fontSize, engine::TextAnchor alignment);
    static MButton* Button(engine::GameObject* parent, const std::string& caption, engine::Color color, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, float fontSize);
    // A joker card: a cream rim around its tinted background, an icon in the upper and one in the
    // lower half.
    static JokerController* JokerCard(engine::GameObject* parent, glm::vec2 size);
};
