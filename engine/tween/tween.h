#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace eng {

class Sequence;
class TweenManager;

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the previous one ended
};

// Something that changes over time: a value tween, a shake or a sequence of them. A tween is made
// by a TweenManager, is playing from then on and moves only when its manager updates (or, inside
// a sequence, when the sequence moves). It ends by completing or by being killed; after that it
// never moves again and its manager lets go of it.
//
// Configure a tween before its first update; a tween put into a sequence keeps the place it was
// given when it was added.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // loops < 0 repeats forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Round the tweened values to whole numbers at every update.
    Tween& SetSnapping(bool snapping);
    // The object the tween animates, for TweenManager::KillTarget.
    Tween& SetTarget(const void* target);
    // Seconds before the tween starts (and reads its start value).
    Tween& SetDelay(float delay);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Called once when the tween stops for good: after it completes, or when it is killed.
    Tween& OnKill(std::function<void()> callback);

    // False once the tween has completed or has been killed.
    bool IsActive() const { return !ended_ && !completed_; }
    bool IsComplete() const { return completed_; }
    // Length of one loop, without the delay.
    float Duration() const { return static_cast<float>(duration_); }
    // Seconds played since the delay ran out, all loops together.
    float Elapsed() const;
    const void* Target() const { return target_; }

    // complete = true first jumps to the end (a forever-looping tween to the end of the loop in
    // progress) and calls OnComplete. Killing a sequence kills the tweens in it.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

protected:
    explicit Tween(float duration);

    struct LoopPosition {
        std::int64_t loop;
        double offset;   // seconds into that loop
        float fraction;  // 0..1 within that loop
    };
    // Which loop a playhead position falls in; a loop owns its end instant, so the end of the last
    // loop reads as fraction 1.
    LoopPosition LoopAt(double position) const;
    bool Mirrored(std::int64_t loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    bool Snapping() const { return snapping_; }
    Ease CurrentEase() const { return ease_; }
    LoopType CurrentLoopType() const { return loopType_; }
    void NotifyUpdate() const;

    // Moves the playhead to `position` (seconds since the start, delay included, within range).
    virtual void MoveTo(double position) = 0;
    // Back to the state at position 0, as if the tween had just started its first run.
    virtual void Rewind() = 0;
    // Ready to start over from the current value of its property on the next move.
    virtual void Rebase();
    virtual void End();
    virtual int KillTarget(const void* target, bool complete);
    // Drops every callback once the tween is gone, so callbacks that hold the tween do not keep it
    // alive.
    virtual void Release();

    double position_ = 0.0;
    double duration_ = 0.0;
    double delay_ = 0.0;
    bool started_ = false;
    bool everStarted_ = false;
    bool completed_ = false;
    bool ended_ = false;

private:
    friend class Sequence;
    friend class TweenManager;

    double FullDuration() const;
    void Goto(double position);
    void GotoEnd();
    void Step(float deltaTime);

    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool snapping_ = false;
    const void* target_ = nullptr;
    Sequence* parent_ = nullptr;
    bool killing_ = false;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace eng
