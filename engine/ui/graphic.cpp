/*
 * Registers a graphic with its object's rectangle from Awake to OnDestroy, so code holding the
 * rectangle can reach it, and mixes its final colour.
 */
#include "engine/ui/graphic.h"

#include <cassert>

#include "engine/core/object.h"

namespace eng {

void Graphic::Awake() {
    RectTransform& rect = RectTransform::Require(GetObject());
    assert(rect.Attached().graphic == nullptr && "A UI object carries at most one graphic (image or text)");
    rect.Attached().graphic = this;
    rect_ = &rect;
}

void Graphic::OnDestroy() {
    // The pointer is cleared only if it is still this graphic's, so another one's registration
    // survives.
    if (RectTransform* rect = rect_.Get(); rect && rect->Attached().graphic == this) rect->Attached().graphic = nullptr;
}

RectTransform& Graphic::GetRectTransform() const {
    if (RectTransform* rect = rect_.Get()) return *rect;
    return RectTransform::Require(GetObject());
}

glm::vec4 Graphic::DrawColor(const DrawState& state) const {
    glm::vec4 color = Color * tint_;
    color.a *= state.alpha;
    return color;
}

}  // namespace eng
