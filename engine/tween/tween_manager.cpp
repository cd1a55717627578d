#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace eng {

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Register(sequence);
    return sequence;
}

std::shared_ptr<ShakeTween> TweenManager::ShakeVector3(std::function<glm::vec3()> getter,
                                                       std::function<void(const glm::vec3&)> setter, float duration,
                                                       glm::vec3 strength, int vibrato, float randomness,
                                                       bool fadeOut) {
    auto shake = std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                              randomness, fadeOut, random_);
    Register(shake);
    return shake;
}

void TweenManager::Update(float deltaTime) {
    assert(walking_ == 0 && "TweenManager::Update called from inside a tween callback");
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    ++walking_;
    // Tweens made during the walk are appended behind `count` and wait for the next update; the
    // list is only compacted after the walk, so indices stay valid.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.parent_ == nullptr) tween.Step(deltaTime);
    }
    --walking_;
    Collect();
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    ++walking_;
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.parent_ == nullptr) killed += tween.KillTarget(target, complete);
    }
    --walking_;
    Collect();
    return killed;
}

void TweenManager::KillAll(bool complete) {
    ++walking_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.parent_ == nullptr) tween.Kill(complete);
    }
    --walking_;
    Collect();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& tween) {
        return tween->parent_ == nullptr && !tween->ended_;
    }));
}

void TweenManager::Register(TweenPtr tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Collect() {
    if (walking_ > 0) return;
    // Callbacks are dropped first, in a pass of their own: whatever their captures do when they
    // are destroyed, the list is not being compacted at that moment.
    ++walking_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.parent_ == nullptr && tween.ended_) tween.Release();
    }
    --walking_;
    std::erase_if(tweens_, [](const TweenPtr& tween) { return tween->parent_ != nullptr || tween->ended_; });
}

}  // namespace eng
