#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Camera;
class CanvasScaler;
}  // namespace eng

namespace dye {

// Keeps a canvas readable on tall screens: narrower than 9:16 it fits the width,
// otherwise the height.
class CanvasScaleController : public eng::Component {
public:
    static constexpr float kPortraitAspect = 0.5625f;

    // The main camera when empty.
    eng::Ref<eng::Camera> Camera;
    // The scaler on the same object when empty.
    eng::Ref<eng::CanvasScaler> Scaler;

    // 0 (match width) below 9:16, 1 (match height) from it on.
    static float MatchFor(float aspect) { return aspect < kPortraitAspect ? 0.0f : 1.0f; }

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

}  // namespace dye
