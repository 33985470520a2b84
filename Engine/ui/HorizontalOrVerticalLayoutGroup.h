#pragma once

#include "Engine/ui/LayoutGroup.h"

namespace engine {

// Lines children up along one axis with spacing between them. Controlling an axis sets the
// children's sizes on it to what they ask for; force-expand then shares out the free room (along
// the line) or fills the group (across it). Uncontrolled, children keep their sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void Arrange(RectTransform& rect) override;
    glm::vec2 PreferredSize(RectTransform& rect) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis(axis) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    glm::vec2 ChildSize(RectTransform& child, glm::vec2 inner) const;

    int axis;  // 0 lays out left to right, 1 top to bottom
};

}  // namespace engine
