#pragma once

#include <memory>

namespace eng {
class AnimatorController;
}  // namespace eng

namespace dye {

// The customers' animator controller: one state per pose, entered when the integer "Pose" takes
// that pose's value, each playing once through and holding its last frame. The default state is
// her quiet stand at her mark. Walks come in from off-stage at +x and leave towards -x.
class CustomerAnimator {
public:
    static constexpr int kIdleBreathing = 101;
    static constexpr int kIdleBlink = 102;
    static constexpr int kIdleWave = 103;
    static constexpr int kWalkIn = 201;
    static constexpr int kWalkOut = 202;
    static constexpr int kSelfie = 301;

    static constexpr float kOffStage = 2.1f;
    static constexpr float kWalkInSeconds = 2.2f;
    static constexpr float kWalkOutSeconds = 2.0f;
    static constexpr float kWaveSeconds = 1.6f;
    static constexpr float kBreathSeconds = 2.4f;
    static constexpr float kBlinkSeconds = 0.9f;
    static constexpr float kSelfieSeconds = 1.2f;

    CustomerAnimator() = delete;

    static std::shared_ptr<const eng::AnimatorController> Build();
};

}  // namespace dye
