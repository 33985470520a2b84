/*
 * Gives the layout groups their common steps: choosing the children that take part, finding where
 * a block starts and fixing each child there. Positions passed between these steps run from the
 * group's upper left corner with y growing downwards.
 */
#include "Engine/ui/LayoutGroup.h"

#include "Engine/core/GameObject.h"
#include "Engine/ui/LayoutElement.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren(const RectTransform& rect) {
    std::vector<RectTransform*> children;
    const GameObject* object = rect.GetGameObject();
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
        GameObject* child = object->GetChild(i);
        // Inactive children take up no cell or spacing.
        if (!child->IsActiveSelf()) continue;
        if (const LayoutElement* element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        if (RectTransform* childRect = child->GetComponent<RectTransform>()) children.push_back(childRect);
    }
    return children;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = size;
    // Anchored positions locate the pivot with y upwards. A child of 100 by 40 at (10, 20) with a
    // centred pivot gets (60, -40).
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x, -topLeft.y - size.y * (1.0f - child.pivot.y)};
}

glm::vec2 LayoutGroup::AlignedStart(RectTransform& rect, glm::vec2 blockSize) const {
    const glm::vec2 size = rect.GetSize();
    const glm::vec2 room(size.x - padding.left - padding.right - blockSize.x, size.y - padding.top - padding.bottom - blockSize.y);
    const int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    // Column and row 0, 1 and 2 put none, half or all of the spare room before the block.
    return {padding.left + room.x * 0.5f * static_cast<float>(column), padding.top + room.y * 0.5f * static_cast<float>(row)};
}

}  // namespace engine
