/*
 * Converts elapsed seconds into plays and a phase, and runs the pose if one was given.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

AnimationClip::AnimationClip(std::string name, float length, bool loop, Pose pose)
    : name_(std::move(name)), length_(length), loop_(loop), pose_(std::move(pose)) {}

float AnimationClip::PlaysAt(float seconds) const { return length_ > 0.0f ? seconds / length_ : 1.0f; }

float AnimationClip::PhaseAt(float seconds) const {
    const float plays = PlaysAt(seconds);
    // 2.5 s into a 2 s loop is 1.25 plays, phase 0.25. Zero length skips this, since wrapping
    // would turn its 1 into 0.
    if (loop_ && length_ > 0.0f) return plays - std::floor(plays);
    return std::clamp(plays, 0.0f, 1.0f);
}

void AnimationClip::Apply(const Context& context) const {
    if (pose_) pose_(context);
}

}  // namespace eng
