#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ref.h"

namespace eng {

class Canvas;
class CanvasScaler;
class Object;
class SdkLook;

// The banner ad: a light strip along the bottom of the safe area with a small "Ad" badge and a line for
// the game, over the game's own screens but under the SDK's dialogs. It takes the touches that land on
// it, as a real banner does. Named "BannerCanvas", "Banner" and "BannerLabel".
class BannerStrip {
public:
    static constexpr int kSortOrder = 800;
    // Canvas units of the 1080 x 1920 reference screen.
    static constexpr float kHeight = 150.0f;

    BannerStrip(const SdkLook& look, Object& parent);

    void SetVisible(bool visible);
    bool IsVisible() const { return visible_; }
    // The strip's height in screen pixels on a screen of that size.
    int HeightPixels(glm::vec2 screenSize) const;

private:
    Ref<Canvas> canvas_;
    Ref<CanvasScaler> scaler_;
    bool visible_ = false;
};

}  // namespace eng
