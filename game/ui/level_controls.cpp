/*
 * Moves two buttons along x between a waiting place beside the screen and the place read from the
 * layout in Awake. SlideX makes the tweens, and the show and hide routines group them in a
 * sequence and wait for it. InstantHide skips the tweens and sets the positions directly, while
 * ToggleOnOff changes only the images' alpha and is independent of the slides.
 */
#include "game/ui/level_controls.h"

#include <cassert>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_image.h"

namespace dye {

void LevelControls::Awake() {
    assert(ResetButton && ConfirmButton && "LevelControls: both buttons must be set before it is created");
    ResetButtonRectTransform = ResetButton->GetObject().GetComponent<eng::RectTransform>();
    ConfirmButtonRectTransform = ConfirmButton->GetObject().GetComponent<eng::RectTransform>();
    // Has to be read before InstantHide moves the buttons: these two values are the only record of
    // where ShowRoutine brings them back to.
    ResetButtonInitialXPosition = ResetButtonRectTransform->AnchoredPosition.x;
    ConfirmButtonInitialXPosition = ConfirmButtonRectTransform->AnchoredPosition.x;
    InstantHide();
}

void LevelControls::OnDestroy() { KillSlides(); }

void LevelControls::KillSlides() {
    eng::TweenManager& tweens = GetScene().Tweens();
    tweens.KillTarget(ResetButtonRectTransform.Get());
    tweens.KillTarget(ConfirmButtonRectTransform.Get());
}

void LevelControls::InstantHide() {
    // A slide still running would carry a button back in after a level restart.
    KillSlides();
    // With the default distance of 760 the reset button goes to x = -760 and the confirm button to
    // x = 760.
    if (ResetButtonRectTransform) ResetButtonRectTransform->AnchoredPosition.x = -ControlsHideDistance;
    if (ConfirmButtonRectTransform) ConfirmButtonRectTransform->AnchoredPosition.x = ControlsHideDistance;
}

eng::Routine LevelControls::ShowRoutine(bool showReset) {
    auto sequence = GetScene().Tweens().CreateSequence();
    sequence->Append(SlideX(ConfirmButtonRectTransform, ConfirmButtonInitialXPosition, ControlsAppearDuration));
    // Joined, so both buttons move together. Without showReset the reset button is not touched and
    // stays where it is.
    if (showReset) {
        sequence->Join(SlideX(ResetButtonRectTransform, ResetButtonInitialXPosition, ControlsAppearDuration));
    }
    co_await std::shared_ptr<eng::Tween>(sequence);
}

eng::Routine LevelControls::HideRoutine(bool keepConfirm) {
    auto sequence = GetScene().Tweens().CreateSequence();
    // The reset button leaves in either case; keepConfirm decides only about the confirm button.
    sequence->Append(SlideX(ResetButtonRectTransform, -ControlsHideDistance, ControlsDisappearDuration));
    if (!keepConfirm) {
        sequence->Join(SlideX(ConfirmButtonRectTransform, ControlsHideDistance, ControlsDisappearDuration));
    }
    co_await std::shared_ptr<eng::Tween>(sequence);
}

void LevelControls::Hide() { StartRoutine(HideRoutine(false)); }

void LevelControls::ToggleOnOff(bool on) {
    const float alpha = on ? 1.0f : 0.0f;
    SetImageAlpha(ResetButton, alpha);
    SetImageAlpha(ConfirmButton, alpha);
}

// A slide reads its start when it first moves, so one queued behind another starts from where
// that one left the button; neither stops the other.
std::shared_ptr<eng::Tween> LevelControls::SlideX(const eng::Ref<eng::RectTransform>& rect, float x, float duration) {
    auto tween = GetScene().Tweens().To<float>(
        [rect] { return rect ? rect->AnchoredPosition.x : 0.0f; },
        [rect](const float& value) {
            if (rect) rect->AnchoredPosition.x = value;
        },
        x, duration);
    // The same pointer that KillSlides passes to KillTarget, which is how a slide is found and
    // stopped without keeping a handle to it.
    tween->SetTarget(rect.Get());
    return tween;
}

void LevelControls::SetImageAlpha(const eng::Ref<eng::Button>& button, float alpha) {
    if (!button) return;
    // Only the alpha changes, so the image keeps its tint and the button's object stays active.
    if (auto* image = button->GetObject().GetComponent<eng::UiImage>()) image->Color.a = alpha;
}

}  // namespace dye
