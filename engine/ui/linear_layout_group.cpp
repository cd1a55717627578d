/*
 * Lays children along one axis, with the same code serving rows and columns by indexing vectors
 * with axis_. RunLength measures the children plus gaps, both for fitting the group and for
 * aligning the run.
 */
#include "engine/ui/linear_layout_group.h"

namespace eng {

float LinearLayoutGroup::RunLength(glm::vec2 groupSize) const {
    float total = 0.0f;
    int count = 0;
    ForEachChild([&](RectTransform& child) {
        total += child.SizeIn(groupSize)[axis_];
        ++count;
    });
    // Sizes 50 and 30 with spacing 10 give 90; no children give 0, not a negative gap.
    return count > 0 ? total + Spacing * static_cast<float>(count - 1) : 0.0f;
}

void LinearLayoutGroup::FitToChildren() {
    RectTransform& self = GetRectTransform();
    const float padding = axis_ == 0 ? Padding.Horizontal() : Padding.Vertical();
    self.SetSizeWithCurrentAnchors(axis_, padding + RunLength(self.Size()));
}

void LinearLayoutGroup::ArrangeChildren() {
    const glm::vec2 size = GetRectTransform().Size();
    const int cross = 1 - axis_;
    const glm::vec2 start(Padding.Left, Padding.Top);
    const glm::vec2 available = size - glm::vec2(Padding.Horizontal(), Padding.Vertical());
    // Alignment as fractions of the free space measured from the upper-left corner.
    const glm::vec2 align = AlignmentFraction(ChildAlignment);
    const glm::vec2 fromTopLeft(align.x, 1.0f - align.y);
    // With 200 available, a centred run of 90 starts 55 past the padding. A run longer than the
    // space makes this term negative, so it overhangs the start.
    float cursor = start[axis_] + (available[axis_] - RunLength(size)) * fromTopLeft[axis_];
    ForEachChild([&](RectTransform& child) {
        glm::vec2 childSize = child.SizeIn(size);
        // Replaced before the cross offset is computed, so a stretched child has no free space
        // left and alignment does not move it.
        if (StretchChildren) childSize[cross] = available[cross];
        glm::vec2 offset(0.0f);
        offset[axis_] = cursor;
        offset[cross] = start[cross] + (available[cross] - childSize[cross]) * fromTopLeft[cross];
        Place(child, offset, childSize);
        cursor += childSize[axis_] + Spacing;
    });
}

}  // namespace eng
