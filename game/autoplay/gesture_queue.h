#pragma once

#include <deque>
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

namespace eng {
class Input;
}  // namespace eng

namespace dye {

// A finger's plan, fed to the input one frame at a time: touch down, slide, lift, pause, or
// tap a target that is found only when the finger gets there (a button that slides in, a row
// that scrolls).
class GestureQueue {
public:
    // Where a target is on screen now; nothing while it is not there yet.
    using Locator = std::function<std::optional<glm::vec2>()>;

    void Down(glm::vec2 position);
    // Slides from wherever the finger is to the position over the seconds.
    void Move(glm::vec2 position, float seconds);
    void Up();
    void Wait(float seconds);
    // Waits until the target is found and then taps it: down this frame, up the next.
    void TapWhenFound(Locator locate, float giveUpAfterSeconds);
    void Tap(glm::vec2 position);

    bool Empty() const { return steps_.empty(); }
    // Drops the plan; a finger that is down is lifted on the next frame.
    void Clear();
    // Plays the steps due at this time.
    void Feed(double time, eng::Input& input);

private:
    enum class Kind { Down, Move, Up, Wait, TapFound };
    struct Step {
        Kind kind;
        glm::vec2 position{0.0f};
        float seconds = 0.0f;
        Locator locate;
    };

    // True when the step is finished.
    bool Play(Step& step, double time, eng::Input& input);

    std::deque<Step> steps_;
    std::optional<double> stepStart_;
    glm::vec2 from_{0.0f};
    glm::vec2 finger_{0.0f};
    bool fingerDown_ = false;
    bool tapPending_ = false;
};

}  // namespace dye
