#pragma once

namespace dye {

// The customer's poses, as the integer "Pose" of her animator.
enum class GirlPose {
    IdleBreathing = 101,
    IdleBlink = 102,
    IdleWave = 103,
    WalkIn = 201,
    WalkOut = 202,
    Selfie = 301,
};

}  // namespace dye
