#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace eng {

// Resumes at the next frame's routine step.
class NextFrame : public WaitAwaitable<NextFrame> {
public:
    bool Ready() const { return false; }
    bool Poll(float) override { return true; }
};

// Resumes once the frame times since the wait began add up to the given seconds.
class WaitSeconds : public WaitAwaitable<WaitSeconds> {
public:
    explicit WaitSeconds(float seconds) : remaining_(seconds) {}
    bool Ready() const { return remaining_ <= 0.0f; }
    bool Poll(float deltaTime) override {
        remaining_ -= deltaTime;
        return remaining_ <= kTolerance;
    }

private:
    static constexpr float kTolerance = 1e-5f;
    float remaining_;
};

// Tested at once, then once a frame.
class WaitUntil : public WaitAwaitable<WaitUntil> {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool Ready() const { return condition_(); }
    bool Poll(float) override { return condition_(); }

private:
    std::function<bool()> condition_;
};

// Resumes when the tween has completed or was killed.
class WaitTween : public WaitAwaitable<WaitTween> {
public:
    explicit WaitTween(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}
    bool Ready() const { return !tween_ || !tween_->IsActive(); }
    bool Poll(float) override { return Ready(); }

private:
    std::shared_ptr<Tween> tween_;
};

inline WaitTween operator co_await(std::shared_ptr<Tween> tween) { return WaitTween(std::move(tween)); }

// Runs routines side by side, all started at once; resumes when the last has ended.
class WhenAll : public WaitAwaitable<WhenAll> {
public:
    explicit WhenAll(std::vector<Routine> routines);
    template <class... Routines>
    explicit WhenAll(Routine first, Routines&&... rest) {
        routines_.reserve(1 + sizeof...(rest));
        routines_.push_back(std::move(first));
        (routines_.push_back(std::forward<Routines>(rest)), ...);
    }

    bool Ready();
    bool Poll(float deltaTime) override;
    void await_resume() const;

private:
    bool AllDone() const;

    std::vector<Routine> routines_;
};

}  // namespace eng
