#pragma once

#include <memory>

namespace eng {
class AnimatorController;
}  // namespace eng

namespace dye {

// The shirt's animation controller. Float "Progress" poses the fold of the "Cloth" child's
// deformer in every state (0 flat, 1 folded). On top of it: "Wobble" squashes the shirt as
// it lands, "Tighten" cinches it into the tight bundle held while bool "IsTighten" is set, and
// "Release" springs it open from the folded pose to whatever "Progress" says.
class TShirtAnimation {
public:
    static constexpr const char* kClothPath = "Cloth";
    static constexpr float kWobbleSeconds = 0.5f;
    static constexpr float kTightenSeconds = 0.45f;
    static constexpr float kReleaseSeconds = 0.6f;

    static std::shared_ptr<const eng::AnimatorController> Build();
};

}  // namespace dye
