/*
 * Holds what the layout groups share: registration with the rectangle, a count of active children
 * and the placing of one child from a top-left offset.
 */
#include "engine/ui/layout_group.h"

namespace eng {

void LayoutGroup::Awake() {
    RectTransform& rect = RectTransform::Require(GetObject());
    rect.Attached().layout = this;
    rect_ = &rect;
}

void LayoutGroup::OnDestroy() {
    if (RectTransform* rect = rect_.Get(); rect && rect->Attached().layout == this) rect->Attached().layout = nullptr;
}

RectTransform& LayoutGroup::GetRectTransform() const {
    if (RectTransform* rect = rect_.Get()) return *rect;
    return RectTransform::Require(GetObject());
}

int LayoutGroup::ActiveChildCount() const {
    int count = 0;
    ForEachChild([&count](RectTransform&) { ++count; });
    return count;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) {
    child.AnchorMin = {0.0f, 1.0f};
    child.AnchorMax = {0.0f, 1.0f};
    child.SizeDelta = size;
    // Anchored positions refer to the pivot with y up. Offset (10, 20), size (100, 40) and a
    // centred pivot give (60, -40).
    child.AnchoredPosition = {offset.x + size.x * child.Pivot.x, -(offset.y + size.y * (1.0f - child.Pivot.y))};
}

}  // namespace eng
