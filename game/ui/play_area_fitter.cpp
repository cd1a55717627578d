/*
 * Expresses the safe area, less the banner, as anchor fractions of the screen.
 */
#include "game/ui/play_area_fitter.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/services/mavro_manager.h"

namespace dye {

void PlayAreaFitter::Fit() {
    const eng::Input& input = GetScene().GetInput();
    const glm::vec2 screen = input.ScreenSize();
    // Both sizes are divisors below.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    const eng::Rect area = input.SafeArea();
    const MavroManager* sdk = MavroManager::Instance(GetScene());
    // Without an SDK instance the banner counts as 0; the upper limit keeps the rectangle's height
    // from turning negative.
    const float banner = std::clamp(sdk ? static_cast<float>(sdk->BannerHeight()) : 0.0f, 0.0f, area.height);
    eng::RectTransform& rect = eng::RectTransform::Require(GetObject());
    rect.AnchorMin = glm::vec2(area.x, area.y + banner) / screen;
    rect.AnchorMax = area.Max() / screen;
    // Zero offsets leave the anchors alone to define the rectangle.
    rect.AnchoredPosition = {0.0f, 0.0f};
    rect.SizeDelta = {0.0f, 0.0f};
}

}  // namespace dye
