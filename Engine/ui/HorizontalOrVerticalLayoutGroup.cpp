/*
 * Sizes children and sets them one after another along the axis, with the other axis called cross.
 * Indexing vectors by axis lets the same code serve rows and columns. ChildSize gives each child's
 * size before free room is shared out, and both Arrange and PreferredSize build on it.
 */
#include "Engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/ui/LayoutUtility.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

glm::vec2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, glm::vec2 inner) const {
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    glm::vec2 size = child.GetSize();
    const glm::vec2 preferred = LayoutUtility::PreferredSize(child);
    const int cross = 1 - axis;
    if (control[axis]) size[axis] = preferred[axis];
    // Across the line an expanded child takes the full inner size at once, as it shares that room
    // with no sibling. This has to come before the height below, which is measured at the final
    // width.
    if (control[cross]) size[cross] = expand[cross] ? inner[cross] : preferred[cross];
    // A column of wrapped text: each row is as tall as its text at the width it is given.
    if (axis == 1 && control[1]) size.y = LayoutUtility::PreferredHeight(child, size.x);
    return size;
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& rect) {
    const std::vector<RectTransform*> children = LaidOutChildren(rect);
    if (children.empty()) return;
    const glm::vec2 size = rect.GetSize();
    const glm::vec2 inner(size.x - padding.left - padding.right, size.y - padding.top - padding.bottom);
    std::vector<glm::vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, inner));
        total += sizes.back()[axis];
    }
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // Free room is split evenly, whatever the children's sizes: children of 100 and 60 with
    // spacing 10 in an inner width of 300 leave 130, so each gains 65 and they become 165 and 125.
    // Children that already overflow are not shrunk.
    if (control && expand && inner[axis] > total) {
        const float share = (inner[axis] - total) / static_cast<float>(children.size());
        for (glm::vec2& s : sizes) s[axis] += share;
        total = inner[axis];
    }
    const int cross = 1 - axis;
    glm::vec2 block(0.0f);
    block[axis] = total;
    // Only the component along the axis is used, so the block's cross size can stay 0.
    float along = AlignedStart(rect, block)[axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 childBlock(0.0f);
        childBlock[cross] = sizes[i][cross];
        glm::vec2 topLeft;
        topLeft[axis] = along;
        // Across the line each child is aligned by its own size, not by that of the largest child.
        topLeft[cross] = AlignedStart(rect, childBlock)[cross];
        Place(*children[i], topLeft, sizes[i]);
        along += sizes[i][axis] + spacing;
    }
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize(RectTransform& rect) {
    const std::vector<RectTransform*> children = LaidOutChildren(rect);
    const glm::vec2 size = rect.GetSize();
    const glm::vec2 inner(size.x - padding.left - padding.right, size.y - padding.top - padding.bottom);
    glm::vec2 wanted(0.0f);
    for (RectTransform* child : children) {
        const glm::vec2 s = ChildSize(*child, inner);
        // Lengths add up along the line, while across it the largest child decides. Force-expand
        // along the line does not enter the size asked for.
        wanted[axis] += s[axis];
        wanted[1 - axis] = std::max(wanted[1 - axis], s[1 - axis]);
    }
    if (!children.empty()) wanted[axis] += spacing * static_cast<float>(children.size() - 1);
    return wanted + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

}  // namespace engine
