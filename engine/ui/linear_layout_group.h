#pragma once

#include "engine/ui/layout_group.h"

namespace eng {

// Children in a row (left to right) or a column (top to bottom), Spacing apart, the
// whole run aligned in the padded rectangle by ChildAlignment.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;
    // Children take the full padded size across the run (the width of a column).
    bool StretchChildren = false;

    void FitToChildren() override;
    void ArrangeChildren() override;

    // 0: a row along x; 1: a column along y.
    int Axis() const { return axis_; }

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    // Sum of the children's sizes along the run plus the spacing between them.
    float RunLength(glm::vec2 groupSize) const;

    int axis_;
};

}  // namespace eng
