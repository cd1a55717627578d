#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// Draws the graphics of its object and everything below it desaturated and darker
// while on: the look of a control that cannot be used right now.
class GreyOut : public Component {
public:
    bool On = true;
    // Brightness of the grey, 1 keeping the colour's luminance.
    float Brightness = 0.72f;

    // On, enabled and on an active object.
    bool IsGreyed() const { return On && IsActiveAndEnabled(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<RectTransform> rect_;
};

}  // namespace eng
