/*
 * Computes the pixels per canvas unit by blending the width and height ratios as powers of two.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace eng {

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || ReferenceResolution.x <= 0.0f ||
        ReferenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    const float widthLog = std::log2(screenSize.x / ReferenceResolution.x);
    const float heightLog = std::log2(screenSize.y / ReferenceResolution.y);
    // At match 0.5, a 2160 by 960 screen against 1080 by 1920 has logs 1 and -1, which blend to 0:
    // factor 1.
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

}  // namespace eng
