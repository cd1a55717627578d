#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace eng {

// Scales a screen-space canvas so that layouts made for the reference resolution fit
// any screen: MatchWidthOrHeight 0 keeps the reference width across the screen, 1 the
// reference height, and values between blend the two in log space, so that halfway
// between a screen twice as wide and one twice as tall nothing changes.
class CanvasScaler : public Component {
public:
    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};
    float MatchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit on a screen of that size.
    float ScaleFactorFor(glm::vec2 screenSize) const;
};

}  // namespace eng
