#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// Places the active children of its object. Children are anchored to the group's
// upper-left corner and keep their own size unless the group sets it. The canvas runs
// every group each time it lays out (LayoutRebuilder).
class LayoutGroup : public Component {
public:
    RectOffset Padding;
    Alignment ChildAlignment = Alignment::UpperLeft;
    // Resizes this rectangle to fit the children in the direction the layout grows,
    // as the content of a scroll view needs.
    bool FitContent = false;

    // Sets this rectangle's size from the children's (only with FitContent).
    virtual void FitToChildren() = 0;
    // Places (and for some groups sizes) the children in this rectangle.
    virtual void ArrangeChildren() = 0;

    RectTransform& GetRectTransform() const;

protected:
    void Awake() override;
    void OnDestroy() override;

    // Calls f(RectTransform&) for every active child with a rectangle, in order.
    template <class F>
    void ForEachChild(F&& f) const {
        for (Object* child : GetObject().Children()) {
            if (child->IsDestroyed() || !child->ActiveSelf()) continue;
            if (auto* rect = child->GetComponent<RectTransform>()) f(*rect);
        }
    }
    int ActiveChildCount() const;

    // Anchors the child to this rectangle's upper-left corner, its own upper-left corner
    // offset right and down by offset, with the given size.
    static void Place(RectTransform& child, glm::vec2 offset, glm::vec2 size);

private:
    Ref<RectTransform> rect_;
};

}  // namespace eng
