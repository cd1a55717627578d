#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace eng {
class Object;
class Tween;
class UiImage;
}  // namespace eng

namespace dye {

// A horizontal bar whose value is its fill image's fill amount (0..1). Animated fills buzz
// the continuous haptic while they run. A new fill, set or animated, replaces a running one.
class ProgressBar : public eng::Component {
public:
    static constexpr float kHapticIntervalMilliseconds = 100.0f;

    float AnimatedFillDuration = 0.5f;
    // Easing of the animated fill routines; AnimateFill keeps the default easing.
    eng::Ease Ease = eng::Ease::Linear;
    // The bar's root, shown and hidden.
    eng::Ref<eng::Object> ProgressHolder;
    eng::Ref<eng::UiImage> ProgressFill;

    void Show();
    void Hide();
    void Reset();
    void Fill(float fillPercent);
    // Starts the fill and returns at once: no haptic, no waiting.
    void AnimateFill(float fillPercent);
    eng::Routine AnimateFillRoutine(float fillPercent);
    eng::Routine AnimateFillRoutine(float fillPercent, float animatedFillDuration);
    float GetCurrentFill() const;

protected:
    // The fill starts empty.
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<eng::Tween> StartFill(float fillPercent, float duration);
    void StopFill();

    std::shared_ptr<eng::Tween> fill_;
};

}  // namespace dye
