#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace eng {
class Tween;
}  // namespace eng

namespace dye {

// The reset (left) and confirm (right) buttons of a crafting step. Each waits beside the screen
// and slides in to the place the layout gave it; what a press does is bound by the scene.
class LevelControls : public eng::Component {
public:
    // Canvas units from the centre line to a hidden button's anchored x: the reset button
    // waits at -distance, the confirm button at +distance.
    float ControlsHideDistance = 760.0f;
    float ControlsAppearDuration = 0.35f;
    float ControlsDisappearDuration = 0.25f;
    eng::Ref<eng::Button> ResetButton;
    eng::Ref<eng::Button> ConfirmButton;

    // Both buttons to their waiting places at once, stopping any slide; y is kept.
    void InstantHide();
    // Slides the confirm button in, and the reset button with it when showReset.
    eng::Routine ShowRoutine(bool showReset);
    // Slides the reset button out, and the confirm button with it unless keepConfirm.
    eng::Routine HideRoutine(bool keepConfirm);
    // Starts HideRoutine(false) here and returns at once.
    void Hide();
    // Shows or hides both buttons' images without moving them; they stay clickable.
    void ToggleOnOff(bool on);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillSlides();
    std::shared_ptr<eng::Tween> SlideX(const eng::Ref<eng::RectTransform>& rect, float x, float duration);
    static void SetImageAlpha(const eng::Ref<eng::Button>& button, float alpha);

    eng::Ref<eng::RectTransform> ConfirmButtonRectTransform;
    eng::Ref<eng::RectTransform> ResetButtonRectTransform;
    float ResetButtonInitialXPosition = 0.0f;
    float ConfirmButtonInitialXPosition = 0.0f;
};

}  // namespace dye
