#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "Engine/core/Component.h"
#include "Engine/ui/Label.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its object (those not marked ignoreLayout) inside its rectangle.
// Groups are laid out from the canvas down before the canvas is drawn or hit by the pointer; each
// child is anchored to the group's upper-left corner.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children in the group's current rectangle.
    virtual void Arrange(RectTransform& rect) = 0;
    // The size the group wants for its children as they are.
    virtual glm::vec2 PreferredSize(RectTransform& rect) = 0;

    static std::vector<RectTransform*> LaidOutChildren(const RectTransform& rect);

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    // Puts a child's upper-left corner at (x, y) down from the group's upper-left corner, sized.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
    // Where a block of the given size starts inside the padded area, by the child alignment.
    glm::vec2 AlignedStart(RectTransform& rect, glm::vec2 blockSize) const;
};

}  // namespace engine
