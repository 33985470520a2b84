#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class RectTransform;

// The sizes objects want and the layout pass that gives it to them.
class LayoutUtility {
public:
    // What the object asks for: its layout element's sizes, else its group's, else its text's
    // (unwrapped), else the size it has.
    static glm::vec2 PreferredSize(RectTransform& rect);
    // The height it asks for at a given width: text wraps to it.
    static float PreferredHeight(RectTransform& rect, float width);

    // Fits sizes and arranges groups from the object down. Canvases run it before they are drawn
    // or hit by the pointer.
    static void Apply(GameObject& root);
};

}  // namespace engine
