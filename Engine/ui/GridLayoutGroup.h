#pragma once

#include <memory>

#include "Engine/ui/LayoutGroup.h"

namespace engine {

// Sets its children in cells of one size, row by row from the upper left: as many columns as fit
// the width, or a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(RectTransform& rect) override;
    glm::vec2 PreferredSize(RectTransform& rect) override;

private:
    int Columns(RectTransform& rect, int count) const;
};

}  // namespace engine
