#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "Engine/core/Color.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/views/screens/ScreenKit.h"

class JokerController;
class MButton;

// The joker, expedition and deck screens' short forms of the screens' kit, anchored and pivoted at
// one point, and their joker cards, in reference units.
class JokerViewKit {
public:
    static constexpr engine::Color PANEL_COLOR = ScreenKit::CARD_COLOR;
    static constexpr engine::Color BORDER_COLOR = ScreenKit::BORDER_COLOR;
    static constexpr engine::Color TEXT_COLOR = ScreenKit::TEXT_COLOR;
    static constexpr engine::Color PRIMARY_COLOR = ScreenKit::PRIMARY_COLOR;
    static constexpr engine::Color SECONDARY_COLOR = ScreenKit::SECONDARY_COLOR;
    static constexpr engine::Color DIM_COLOR = ScreenKit::DIM_COLOR;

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
