#pragma once

namespace eng {

// Frame clock of a scene. With a fixed step every frame lasts exactly that long,
// whatever the wall clock did, so headless runs repeat.
class Time {
public:
    void Advance(float measuredDeltaTime) {
        deltaTime_ = fixedStep_ > 0.0f ? fixedStep_ : measuredDeltaTime;
        timeSinceStart_ += deltaTime_;
        ++frameCount_;
    }

    void SetFixedStep(float seconds) { fixedStep_ = seconds; }
    float FixedStep() const { return fixedStep_; }
    float DeltaTime() const { return deltaTime_; }
    double TimeSinceStart() const { return timeSinceStart_; }
    long FrameCount() const { return frameCount_; }

private:
    float fixedStep_ = 0.0f;
    float deltaTime_ = 0.0f;
    double timeSinceStart_ = 0.0;
    long frameCount_ = 0;
};

}  // namespace eng
