#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// Clips everything below its object to its rectangle on screen, for drawing and for
// the pointer alike: the viewport of a scroll view.
class RectMask : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<RectTransform> rect_;
};

}  // namespace eng
