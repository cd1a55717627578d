/*
 * Works out a grid's columns and rows, then sizes the group or places its children from that
 * shape. FitToChildren and ArrangeChildren both go through GridShape, so the fitted size and the
 * placed cells agree as long as child count and group size do.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Rounds up for positive values: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
int CeilDivide(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

glm::ivec2 GridLayoutGroup::GridShape(int childCount, glm::vec2 groupSize) const {
    if (childCount <= 0) return {0, 0};
    int columns = 1;
    switch (Constraint) {
        case GridConstraint::FixedColumnCount: columns = std::max(ConstraintCount, 1); break;
        case GridConstraint::FixedRowCount: columns = CeilDivide(childCount, std::max(ConstraintCount, 1)); break;
        case GridConstraint::Flexible: {
            const float width = groupSize.x - Padding.Horizontal();
            // The last cell has no spacing after it, so one spacing is added to the width. With
            // cells of 100 and spacing 10, a width of 320 gives 330 / 110 = 3 columns.
            const float pitch = CellSize.x + Spacing.x;
            // A hair of slack so that a width made for n cells holds n despite rounding.
            columns = pitch > 0.0f ? static_cast<int>(std::floor((width + Spacing.x + 1e-3f) / pitch)) : childCount;
            columns = std::max(columns, 1);
            break;
        }
    }
    // Fewer children than columns shrink the block, so alignment works on the cells in use.
    columns = std::min(columns, childCount);
    return {columns, CeilDivide(childCount, columns)};
}

void GridLayoutGroup::FitToChildren() {
    RectTransform& self = GetRectTransform();
    const glm::ivec2 shape = GridShape(ActiveChildCount(), self.Size());
    const auto extent = [&](int axis, int cells) {
        const float padding = axis == 0 ? Padding.Horizontal() : Padding.Vertical();
        return cells > 0 ? padding + CellSize[axis] * static_cast<float>(cells) +
                               Spacing[axis] * static_cast<float>(cells - 1)
                         : padding;
    };
    // Only the direction that grows is set. A flexible grid derives its columns from the current
    // width, so it changes just the height.
    if (Constraint == GridConstraint::FixedRowCount) {
        self.SetSizeWithCurrentAnchors(0, extent(0, shape.x));
    } else {
        self.SetSizeWithCurrentAnchors(1, extent(1, shape.y));
    }
}

void GridLayoutGroup::ArrangeChildren() {
    const glm::vec2 size = GetRectTransform().Size();
    const glm::ivec2 shape = GridShape(ActiveChildCount(), size);
    if (shape.x == 0) return;
    const glm::vec2 pitch = CellSize + Spacing;
    const glm::vec2 block = glm::vec2(shape) * CellSize + glm::vec2(shape - 1) * Spacing;
    const glm::vec2 available = size - glm::vec2(Padding.Horizontal(), Padding.Vertical());
    const glm::vec2 align = AlignmentFraction(ChildAlignment);
    // align.y counts upward while offsets count downward, hence the flip. A block larger than the
    // available space makes the difference negative and overhangs unless it is aligned to the
    // upper left.
    const glm::vec2 start =
        glm::vec2(Padding.Left, Padding.Top) + (available - block) * glm::vec2(align.x, 1.0f - align.y);
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        const glm::vec2 cell(static_cast<float>(index % shape.x), static_cast<float>(index / shape.x));
        Place(child, start + cell * pitch, CellSize);
        ++index;
    });
}

}  // namespace eng
