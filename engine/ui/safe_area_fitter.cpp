/*
 * Turns the safe area into anchor fractions: on a screen 1000 wide, an area from 50 to 950 gives
 * anchors 0.05 and 0.95.
 */
#include "engine/ui/safe_area_fitter.h"

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace eng {

void SafeAreaFitter::Fit() {
    const Input& input = GetScene().GetInput();
    const glm::vec2 screen = input.ScreenSize();
    // The screen size is a divisor below; without one the rectangle stays as it was.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    const Rect area = input.SafeArea();
    RectTransform& rect = RectTransform::Require(GetObject());
    rect.AnchorMin = area.Min() / screen;
    rect.AnchorMax = area.Max() / screen;
    rect.AnchoredPosition = {0.0f, 0.0f};
    rect.SizeDelta = {0.0f, 0.0f};
}

}  // namespace eng
