#pragma once

namespace eng {
class Scene;
}  // namespace eng

namespace dye {

// Runs the scene's one continuous haptic for as long as it lives, so a routine that buzzes
// stops the buzz however it ends, finished or stopped. Without a HapticManager it does nothing.
class ContinuousHapticScope {
public:
    ContinuousHapticScope(eng::Scene& scene, float delayMilliseconds);
    ~ContinuousHapticScope();
    ContinuousHapticScope(const ContinuousHapticScope&) = delete;
    ContinuousHapticScope& operator=(const ContinuousHapticScope&) = delete;

private:
    eng::Scene& scene_;
};

}  // namespace dye
