/*
 * Drives a fill image's amount, either at once or through a tween. Fill and StartFill both call
 * StopFill first, so fill_ holds at most one tween and two never write to the image together.
 */
#include "game/ui/progress_bar.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_image.h"
#include "game/ui/continuous_haptic_scope.h"

namespace dye {

void ProgressBar::Awake() { Fill(0.0f); }

// Ends the tween with the bar, though its callbacks hold only a Ref to the image.
void ProgressBar::OnDestroy() { StopFill(); }

void ProgressBar::Show() {
    if (eng::Object* holder = ProgressHolder.Get()) holder->SetActive(true);
}

void ProgressBar::Hide() {
    if (eng::Object* holder = ProgressHolder.Get()) holder->SetActive(false);
}

void ProgressBar::Reset() { Fill(0.0f); }

void ProgressBar::Fill(float fillPercent) {
    // Must come first, or a running tween would overwrite the new value on its next update.
    StopFill();
    if (eng::UiImage* fill = ProgressFill.Get()) fill->FillAmount = fillPercent;
}

float ProgressBar::GetCurrentFill() const {
    const eng::UiImage* fill = ProgressFill.Get();
    return fill ? fill->FillAmount : 0.0f;
}

void ProgressBar::AnimateFill(float fillPercent) { StartFill(fillPercent, AnimatedFillDuration); }

eng::Routine ProgressBar::AnimateFillRoutine(float fillPercent) {
    return AnimateFillRoutine(fillPercent, AnimatedFillDuration);
}

eng::Routine ProgressBar::AnimateFillRoutine(float fillPercent, float animatedFillDuration) {
    // Lives in the coroutine's frame, so the scope lasts across the wait and ends with the
    // routine.
    ContinuousHapticScope buzz(GetScene(), kHapticIntervalMilliseconds);
    std::shared_ptr<eng::Tween> fill = StartFill(fillPercent, animatedFillDuration);
    // Null when there is no fill image.
    if (fill) fill->SetEase(Ease);
    co_await std::move(fill);
}

std::shared_ptr<eng::Tween> ProgressBar::StartFill(float fillPercent, float duration) {
    StopFill();
    eng::UiImage* image = ProgressFill.Get();
    if (!image) return nullptr;
    // The callbacks test this Ref on every use, so an image destroyed during the tween is not
    // touched.
    eng::Ref<eng::UiImage> target(image);
    auto tween = GetScene().Tweens().To<float>([target] { return target ? target->FillAmount : 0.0f; },
                                               [target](const float& amount) {
                                                   if (target) target->FillAmount = amount;
                                               },
                                               fillPercent, duration);
    fill_ = tween;
    return tween;
}

void ProgressBar::StopFill() {
    if (fill_) fill_->Kill(false);
    // Dropping the pointer makes a repeated StopFill do nothing.
    fill_.reset();
}

}  // namespace dye
