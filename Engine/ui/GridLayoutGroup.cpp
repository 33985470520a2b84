/*
 * Places children in equal cells and reports the size those cells need. Arrange and PreferredSize
 * both derive the columns first and the rows from them, so the two must keep the same arithmetic
 * or the group would ask for a size it does not fill.
 */
#include "Engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::Columns(RectTransform& rect, int count) const {
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return fixed;
    // Rounds up so that no child is left over: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
    if (constraint == Constraint::FixedRowCount) return std::max(1, (count + fixed - 1) / fixed);
    const float inner = rect.GetSize().x - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, hence the added spacing: width 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The small term keeps rounding from losing a column
    // that fits exactly.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((inner + spacing.x + 1e-3f) / step))) : 1;
}

void GridLayoutGroup::Arrange(RectTransform& rect) {
    const std::vector<RectTransform*> children = LaidOutChildren(rect);
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    // No more columns than children, so that alignment centres the cells in use and not empty
    // ones.
    const int columns = std::min(Columns(rect, count), count);
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 block(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
    const glm::vec2 start = AlignedStart(rect, block);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        Place(*children[i], start + cell * (cellSize + spacing), cellSize);
    }
}

glm::vec2 GridLayoutGroup::PreferredSize(RectTransform& rect) {
    const int count = static_cast<int>(LaidOutChildren(rect).size());
    const glm::vec2 pad(padding.left + padding.right, padding.top + padding.bottom);
    if (count == 0) return pad;
    const int columns = std::min(Columns(rect, count), count);
    const int rows = (count + columns - 1) / columns;
    return pad + glm::vec2(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
}

}  // namespace engine
