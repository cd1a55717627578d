#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace eng {

Tween::Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    snapping_ = snapping;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetDelay(float delay) {
    delay_ = delay > 0.0f ? delay : 0.0f;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

float Tween::Elapsed() const {
    return static_cast<float>(std::max(0.0, position_ - delay_));
}

void Tween::Kill(bool complete) {
    // A kill asked for by a callback that the jump to the end runs is already under way.
    if (ended_ || killing_) return;
    killing_ = true;
    if (complete) GotoEnd();
    End();
}

Tween::LoopPosition Tween::LoopAt(double position) const {
    // The end is tested on the position itself, which Goto clamps to exactly FullDuration(), so
    // the last loop always reaches its end whatever the division below rounds to.
    if (loops_ >= 0 && position >= FullDuration()) return {loops_ - 1, duration_, 1.0f};
    const double time = position - delay_;
    if (!(time > 0.0)) return {0, 0.0, 0.0f};
    if (duration_ <= 0.0) return {0, 0.0, 1.0f};
    const auto loop = static_cast<std::int64_t>(std::ceil(time / duration_) - 1.0);
    const double offset = std::clamp(time - static_cast<double>(loop) * duration_, 0.0, duration_);
    return {loop, offset, static_cast<float>(offset / duration_)};
}

void Tween::NotifyUpdate() const {
    if (onUpdate_) onUpdate_();
}

void Tween::Rebase() {
    position_ = 0.0;
    started_ = false;
    completed_ = false;
}

void Tween::End() {
    if (ended_) return;
    ended_ = true;
    if (onKill_) onKill_();
}

int Tween::KillTarget(const void* target, bool complete) {
    if (ended_ || target_ != target) return 0;
    Kill(complete);
    return 1;
}

void Tween::Release() {
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

void Tween::Goto(double position) {
    if (ended_) return;
    const double full = FullDuration();
    position = std::clamp(position, 0.0, full);
    // Standing still is not an update: a finished tween inside a sequence must not write its
    // property again while a later tween animates the same one.
    if (started_ && position == position_ && (completed_ || position < full)) return;
    if (position < full) completed_ = false;
    MoveTo(position);
    if (!ended_ && !completed_ && position >= full) {
        completed_ = true;
        if (onComplete_) onComplete_();
    }
}

void Tween::GotoEnd() {
    if (ended_ || completed_) return;
    if (loops_ >= 0) {
        Goto(FullDuration());
        return;
    }
    const std::int64_t loop = LoopAt(position_).loop;
    Goto(delay_ + duration_ * static_cast<double>(loop + 1));
    if (!ended_ && !completed_) {
        completed_ = true;
        if (onComplete_) onComplete_();
    }
}

void Tween::Step(float deltaTime) {
    if (ended_) return;
    Goto(position_ + static_cast<double>(deltaTime));
    if (completed_) End();
}

}  // namespace eng
