/*
 * Plays child tweens and callbacks along one timeline, kept as a list sorted by start time. The
 * building calls add entries and must all come before the first start. MoveTo then turns the
 * playhead into a loop number and a time within the content, and PlayTo and Drive carry the
 * children there. loop_ and content_ remember how far the entries have been driven. A callback or
 * child may end the sequence in the middle of a step, so ended_ is tested again after each one.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace eng {

Sequence& Sequence::Append(TweenPtr tween) { return Place(duration_, std::move(tween)); }

// Starts beside the tween placed last, even one placed by Insert. Intervals and callbacks do not
// change that start.
Sequence& Sequence::Join(TweenPtr tween) { return Place(lastStart_, std::move(tween)); }

Sequence& Sequence::Insert(float atTime, TweenPtr tween) {
    return Place(std::max(0.0, static_cast<double>(atTime)), std::move(tween));
}

Sequence& Sequence::AppendInterval(float interval) {
    assert(!everStarted_ && "Sequence: build the timeline before the sequence starts playing");
    if (everStarted_) return *this;
    if (interval > 0.0f) duration_ += interval;
    return *this;
}

// The callback sits at the current end and adds no length, so a tween appended next starts at the
// same time.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    assert(!everStarted_ && "Sequence: build the timeline before the sequence starts playing");
    if (everStarted_) return *this;
    AddEntry({duration_, nullptr, std::move(callback), false});
    return *this;
}

bool Sequence::Accepts(const Tween* tween) const {
    if (tween == nullptr || everStarted_) return false;
    if (tween->parent_ != nullptr || tween->everStarted_ || tween->ended_) return false;
    // Walks up through the parents, so that a sequence can never come to contain itself.
    for (const Sequence* holder = this; holder != nullptr; holder = holder->parent_) {
        if (holder == tween) return false;
    }
    return true;
}

Sequence& Sequence::Place(double at, TweenPtr tween) {
    assert(Accepts(tween.get()) &&
           "Sequence: add a tween that has not played and is in no sequence (nor this one or one "
           "holding it), before the sequence starts playing");
    // Asserts vanish in release builds, so the test is repeated and a refused tween leaves the
    // timeline unchanged.
    if (!Accepts(tween.get())) return *this;
    assert(tween->loops_ >= 0 &&
           "Sequence: a tween looping forever would never let the sequence end; loop the sequence instead");
    if (tween->loops_ < 0) tween->loops_ = 1;
    tween->parent_ = this;
    lastStart_ = at;
    // The length must be read before the tween is moved into its entry, and after an endless tween
    // has been cut to one loop. Appending tweens of 1 and 2 seconds gives a duration of 3; joining
    // one of 0.5 then starts it at 1 and leaves the duration at 3.
    duration_ = std::max(duration_, at + tween->FullDuration());
    AddEntry({at, std::move(tween), nullptr, false});
    return *this;
}

void Sequence::AddEntry(Entry entry) {
    // The upper bound places an entry after those with the same start, so equal times run in the
    // order they were added.
    const auto place = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                        [](double start, const Entry& other) { return start < other.start; });
    entries_.insert(place, std::move(entry));
}

void Sequence::MoveTo(double position) {
    // Must be worked out before position_ is overwritten.
    const bool forward = position >= position_;
    position_ = position;
    if (!started_) {
        if (position < delay_) return;
        started_ = true;
        everStarted_ = true;
        loop_ = 0;
        content_ = 0.0;
    }
    const LoopPosition at = LoopAt(position);
    const double content = ContentAt(at);
    if (at.loop < loop_) {
        // Only a parent going backwards gets here: rebuild the earlier loop from the start.
        RewindEntries();
        loop_ = 0;
        content_ = 0.0;
        // The replay is silent: the callbacks of this stretch are marked as fired without being
        // called.
        PlayTo(at.loop, content, false);
    } else {
        PlayTo(at.loop, content, forward);
    }
    if (!ended_) NotifyUpdate();
}

void Sequence::Rewind() {
    position_ = 0.0;
    completed_ = false;
    if (!everStarted_) return;
    RewindEntries();
    loop_ = 0;
    content_ = 0.0;
    // Marks the sequence as started, so the next MoveTo does not test the delay again.
    started_ = true;
    NotifyUpdate();
}

void Sequence::Rebase() {
    Tween::Rebase();
    RebaseEntries();
    loop_ = 0;
    content_ = 0.0;
}

void Sequence::End() {
    if (ended_) return;
    for (Entry& entry : entries_) {
        if (entry.tween) entry.tween->End();
    }
    Tween::End();
}

int Sequence::KillTarget(const void* target, bool complete) {
    if (ended_) return 0;
    // A match on the sequence itself counts as one kill, however many children it holds.
    if (Target() == target) {
        Kill(complete);
        return 1;
    }
    int killed = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].tween) killed += entries_[i].tween->KillTarget(target, complete);
    }
    return killed;
}

void Sequence::Release() {
    Tween::Release();
    for (Entry& entry : entries_) {
        if (entry.tween) entry.tween->Release();
        // Dropping the callback also frees whatever it captured.
        entry.callback = nullptr;
    }
}

// On a mirrored loop time runs back: with a duration of 3, offset 1 means content time 2.
double Sequence::ContentAt(LoopPosition at) const { return Mirrored(at.loop) ? duration_ - at.offset : at.offset; }

void Sequence::PlayTo(std::int64_t loop, double content, bool callbacks) {
    // Finishes each crossed loop before beginning the next, so a jump from loop 0 into loop 2
    // still plays the whole of loop 1.
    while (loop_ < loop) {
        Drive(LoopEnd(loop_), callbacks);
        if (ended_) return;
        ++loop_;
        BeginLoop();
    }
    Drive(content, callbacks);
}

void Sequence::BeginLoop() {
    switch (CurrentLoopType()) {
        case LoopType::Restart:
            RewindEntries();
            content_ = 0.0;
            break;
        case LoopType::Incremental:
            RebaseEntries();
            content_ = 0.0;
            break;
        // Content time stays where it is, because the next loop runs back from there.
        case LoopType::Yoyo:
            break;
    }
}

void Sequence::Drive(double to, bool callbacks) {
    if (to < content_) {
        DriveBackward(to);
        return;
    }
    // Step from event to event so that a long step keeps the order a short one would have.
    do {
        // With a tween over 0..1 and a callback at 1.5, a step from 0 to 2 stops at 1, 1.5 and 2.
        // The loop body runs at least once, so entries at time 0 take effect even when the
        // playhead has not moved.
        const double next = NextEvent(content_, to);
        content_ = next;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            if (entry.tween) {
                Tween& tween = *entry.tween;
                const double full = tween.FullDuration();
                // Landing on a tween's end hands it its exact full length, free of rounding.
                if (next >= entry.start + full) {
                    tween.Goto(full);
                } else if (next >= entry.start) {
                    tween.Goto(next - entry.start);
                }
            } else if (!entry.fired && next >= entry.start) {
                // Set before the call, so a callback that moves the sequence again does not fire
                // twice.
                entry.fired = true;
                if (callbacks && entry.callback) entry.callback();
            }
            if (ended_) return;
        }
    } while (content_ < to);
}

void Sequence::DriveBackward(double to) {
    content_ = to;
    // Runs from last to first, so where two tweens write the same property, the earlier one has
    // the final say.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (entry.tween) {
            Tween& tween = *entry.tween;
            if (to >= entry.start) {
                tween.Goto(to - entry.start);
            } else if (!tween.ended_ && (tween.position_ > 0.0 || tween.completed_)) {
                tween.Rewind();
            }
        } else if (to <= entry.start) {
            entry.fired = false;
        }
        if (ended_) return;
    }
}

double Sequence::NextEvent(double after, double limit) const {
    double next = limit;
    const auto consider = [after, &next](double time) {
        // Strictly after the current time, or Drive would stop at the same event forever.
        if (time > after && time < next) next = time;
    };
    for (const Entry& entry : entries_) {
        consider(entry.start);
        if (entry.tween) consider(entry.start + entry.tween->FullDuration());
    }
    return next;
}

void Sequence::RewindEntries() {
    // Undoes later entries first, as going backwards does. Ended tweens are left alone.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (entry.tween) {
            if (!entry.tween->ended_) entry.tween->Rewind();
        } else {
            entry.fired = false;
        }
    }
}

// Used between incremental loops: the children are rebased in timeline order, and their callbacks
// may fire again.
void Sequence::RebaseEntries() {
    for (Entry& entry : entries_) {
        if (entry.tween && !entry.tween->ended_) entry.tween->Rebase();
        entry.fired = false;
    }
}

}  // namespace eng
