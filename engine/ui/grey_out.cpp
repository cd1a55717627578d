/*
 * Registers the component with its object's rectangle on waking and withdraws it on destruction,
 * unless another has replaced it.
 */
#include "engine/ui/grey_out.h"

#include "engine/core/object.h"

namespace eng {

void GreyOut::Awake() {
    RectTransform& rect = RectTransform::Require(GetObject());
    rect.Attached().greyOut = this;
    rect_ = &rect;
}

void GreyOut::OnDestroy() {
    if (RectTransform* rect = rect_.Get(); rect && rect->Attached().greyOut == this) rect->Attached().greyOut = nullptr;
}

}  // namespace eng
