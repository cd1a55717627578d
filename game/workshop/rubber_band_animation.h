#pragma once

#include <memory>

namespace eng {
class AnimatorController;
}  // namespace eng

namespace dye {

// One rubber band's animation controller, posing the band's own BandLoopDeformer and renderer.
// The band waits hidden; "Tie" slips it on from above, stretched, until it sits fitted;
// "Tighten" cinches it; "Untie" stretches it and flings it off, and it is gone.
class RubberBandAnimation {
public:
    static constexpr float kTieSeconds = 0.35f;
    static constexpr float kTightenSeconds = 0.3f;
    static constexpr float kUntieSeconds = 0.45f;

    static std::shared_ptr<const eng::AnimatorController> Build();
};

}  // namespace dye
