/*
 * Turns a plan of finger steps into pointer events, one frame at a time. The planning methods
 * append to steps_, and Feed hands the front step to Play until Play reports it finished. Position
 * and held state outlive each step, so a lift or slide starts where the last one ended.
 */
#include "game/autoplay/gesture_queue.h"

#include <algorithm>
#include <utility>

#include "engine/core/input.h"

namespace dye {

void GestureQueue::Down(glm::vec2 position) { steps_.push_back({Kind::Down, position, 0.0f, {}}); }

void GestureQueue::Move(glm::vec2 position, float seconds) { steps_.push_back({Kind::Move, position, seconds, {}}); }

void GestureQueue::Up() { steps_.push_back({Kind::Up, {}, 0.0f, {}}); }

void GestureQueue::Wait(float seconds) { steps_.push_back({Kind::Wait, {}, seconds, {}}); }

void GestureQueue::TapWhenFound(Locator locate, float giveUpAfterSeconds) {
    steps_.push_back({Kind::TapFound, {}, giveUpAfterSeconds, std::move(locate)});
}

void GestureQueue::Tap(glm::vec2 position) {
    Down(position);
    Up();
}

// The lift is queued, since there is no input to send it to here. With the finger down, Empty
// stays false until Feed has played that Up.
void GestureQueue::Clear() {
    steps_.clear();
    stepStart_.reset();
    tapPending_ = false;
    if (fingerDown_) Up();
}

void GestureQueue::Feed(double time, eng::Input& input) {
    // One edge a frame: a press and its release never fall in the same frame.
    while (!steps_.empty()) {
        if (!stepStart_) {
            stepStart_ = time;
            from_ = finger_;
        }
        const Kind kind = steps_.front().kind;
        if (!Play(steps_.front(), time, input)) return;
        steps_.pop_front();
        stepStart_.reset();
        if (kind == Kind::Down || kind == Kind::Up || kind == Kind::TapFound) return;
    }
}

bool GestureQueue::Play(Step& step, double time, eng::Input& input) {
    const auto elapsed = static_cast<float>(time - *stepStart_);
    switch (step.kind) {
        case Kind::Down:
            finger_ = step.position;
            fingerDown_ = true;
            input.PointerDown(finger_);
            return true;
        case Kind::Move: {
            // Zero seconds means a jump, with no division. From x 100 to 300 over 0.5 seconds,
            // 0.125 elapsed gives t 0.25 and x 150.
            const float t = step.seconds > 0.0f ? std::clamp(elapsed / step.seconds, 0.0f, 1.0f) : 1.0f;
            finger_ = from_ + (step.position - from_) * t;
            input.PointerMove(finger_);
            return t >= 1.0f;
        }
        case Kind::Up:
            fingerDown_ = false;
            input.PointerUp(finger_);
            return true;
        case Kind::Wait:
            return elapsed >= step.seconds;
        case Kind::TapFound:
            if (tapPending_) {
                tapPending_ = false;
                fingerDown_ = false;
                input.PointerUp(finger_);
                return true;
            }
            // The target is looked for before the time limit is tested, so one found on the last
            // try is still tapped. Returning false keeps this step in front for its release.
            if (const std::optional<glm::vec2> at = step.locate()) {
                finger_ = *at;
                fingerDown_ = true;
                tapPending_ = true;
                input.PointerDown(finger_);
                return false;
            }
            return elapsed >= step.seconds;
    }
    return true;
}

}  // namespace dye
