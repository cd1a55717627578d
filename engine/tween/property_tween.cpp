/*
 * Turns a playhead position into one eased write of the property, starting the tween when its
 * delay has passed.
 */
#include "engine/tween/property_tween.h"

namespace eng {

void PropertyTween::MoveTo(double position) {
    position_ = position;
    if (!started_) {
        if (position < delay_) return;
        started_ = true;
        Start(!everStarted_);
        everStarted_ = true;
    }
    Render();
}

void PropertyTween::Rewind() {
    position_ = 0.0;
    completed_ = false;
    if (!everStarted_) return;
    ResetToOrigin();
    started_ = true;
    Render();
}

void PropertyTween::Render() {
    const LoopPosition at = LoopAt(position_);
    // A mirrored loop retraces the same curve: with InQuad, a quarter of the way back gives 0.75 *
    // 0.75 = 0.5625.
    const float progress = Mirrored(at.loop) ? 1.0f - at.fraction : at.fraction;
    const std::int64_t increments = CurrentLoopType() == LoopType::Incremental ? at.loop : 0;
    Apply(increments, EaseValue(CurrentEase(), progress));
    NotifyUpdate();
}

}  // namespace eng
