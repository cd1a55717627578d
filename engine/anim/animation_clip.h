#pragma once

#include <functional>
#include <string>

namespace eng {

class Animator;
class Object;

// One animation: how long a play lasts, whether it loops, and the pose it shows at each moment,
// written as code. A pose may move transforms, set material values or deformer parameters, and
// read the playing animator's parameters, so a clip can follow a value continuously (a fold
// following "Progress") as well as play over time. Clips are immutable and shared by every
// state and animator that plays them.
class AnimationClip {
public:
    // What a pose is applied to at one moment of a play.
    struct Context {
        Object& object;      // the animator's object
        Animator& animator;  // parameters and bound components
        float phase;         // 0..1 through one play: wraps when looping, holds at 1 once played
        float time;          // seconds since the state was entered
    };

    using Pose = std::function<void(const Context& context)>;

    // A length of zero or less plays in no time: the phase is 1 from the start.
    AnimationClip(std::string name, float length, bool loop, Pose pose = {});

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    bool HasPose() const { return static_cast<bool>(pose_); }

    // Plays of the clip in `seconds`: 1 after one play-through, growing past 1 either way.
    float PlaysAt(float seconds) const;
    // The phase a pose sees after `seconds` of play.
    float PhaseAt(float seconds) const;

    void Apply(const Context& context) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    Pose pose_;
};

}  // namespace eng
