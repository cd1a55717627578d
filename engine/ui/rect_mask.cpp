/*
 * Registers the mask with its object's rectangle on waking and withdraws it on destruction, unless
 * another has replaced it.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/object.h"

namespace eng {

void RectMask::Awake() {
    RectTransform& rect = RectTransform::Require(GetObject());
    rect.Attached().mask = this;
    rect_ = &rect;
}

void RectMask::OnDestroy() {
    if (RectTransform* rect = rect_.Get(); rect && rect->Attached().mask == this) rect->Attached().mask = nullptr;
}

}  // namespace eng
