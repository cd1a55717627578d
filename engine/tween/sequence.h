#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace eng {

// Tweens and callbacks laid out on one timeline. A tween put into a sequence belongs to it: the
// sequence drives it, loops it and kills it. Build the sequence before its first update, with
// tweens that have not played yet; each starts (and reads its start value) when the timeline
// reaches it, so tweens appended one after another on the same property chain naturally.
//
// Events within one update happen in time order, however large the step: a tween ends, a callback
// at that time runs, the next tween starts. Callbacks run when the timeline passes them playing
// forwards, once per loop; backward (yoyo) halves do not run them.
//
// A tween that loops forever cannot be in a sequence (loop the sequence instead): debug builds
// assert, release builds play it once. Other misuse (a tween that has already played, is in
// another sequence, or holds this one; adding after the sequence started) asserts in debug builds
// and is ignored in release builds.
//
// Loops: Restart puts every tween back to its start value; Yoyo plays the timeline backwards on
// odd loops; Incremental starts each loop from where the previous one ended, every tween keeping
// its change (a tween from 0 to 1 goes from 1 to 2 in the second loop).
class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f) {}

    // At the current end of the timeline.
    Sequence& Append(TweenPtr tween);
    // Together with the tween appended, joined or inserted just before.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float atTime, TweenPtr tween);
    // Lengthens the timeline by `interval` seconds.
    Sequence& AppendInterval(float interval);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    struct Entry {
        double start = 0.0;
        TweenPtr tween;                  // empty for a callback
        std::function<void()> callback;  // empty for a tween
        bool fired = false;
    };

    Sequence& Place(double at, TweenPtr tween);
    bool Accepts(const Tween* tween) const;
    void AddEntry(Entry entry);

    void MoveTo(double position) override;
    void Rewind() override;
    void Rebase() override;
    void End() override;
    int KillTarget(const void* target, bool complete) override;
    void Release() override;

    double ContentAt(LoopPosition at) const;
    double LoopEnd(std::int64_t loop) const { return Mirrored(loop) ? 0.0 : duration_; }
    // Plays loop by loop from the current place to `content` within `loop`.
    void PlayTo(std::int64_t loop, double content, bool callbacks);
    void BeginLoop();
    void Drive(double to, bool callbacks);
    void DriveBackward(double to);
    double NextEvent(double after, double limit) const;
    void RewindEntries();
    void RebaseEntries();

    std::vector<Entry> entries_;  // by start time, in the order added among equal starts
    double lastStart_ = 0.0;
    std::int64_t loop_ = 0;
    double content_ = 0.0;  // where on the timeline the entries were last driven to
};

}  // namespace eng
