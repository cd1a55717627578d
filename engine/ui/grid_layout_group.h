#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/layout_group.h"

namespace eng {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of CellSize, row by row from the upper-left corner. Flexible grids
// fit as many columns as the padded width holds; the block of used cells is aligned
// by ChildAlignment. FitContent sets the height (the width for a fixed row count).
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 CellSize{100.0f, 100.0f};
    glm::vec2 Spacing{0.0f, 0.0f};
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    void FitToChildren() override;
    void ArrangeChildren() override;

    // Columns and rows that childCount children take in a group of that size.
    glm::ivec2 GridShape(int childCount, glm::vec2 groupSize) const;
};

}  // namespace eng
