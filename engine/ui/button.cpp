/*
 * Turns a button's state into a scale and a tint, and reports clicks. TargetLook picks the look
 * for the current state, and ApplyLook moves the shown look towards it and tints the target
 * graphic. LateUpdate does this gradually each frame, while enabling and disabling pass a full
 * step.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"

namespace eng {
namespace {

float MoveTowards(float current, float target, float step) {
    // Landing on the target exactly avoids overshoot: from 1 to 0.9 in steps of 0.04 gives 0.96,
    // 0.92, 0.9.
    if (std::abs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

}  // namespace

void Button::Awake() {
    RectTransform& rect = RectTransform::Require(GetObject());
    rect.Attached().button = this;
    rect_ = &rect;
}

void Button::OnEnable() {
    // A graphic added after the button is found here.
    if (!TargetGraphic) TargetGraphic = GetObject().GetComponent<Graphic>();
    ApplyLook(1.0f);
}

void Button::OnDisable() {
    // Cleared before the look is applied, so a button disabled while held does not stay drawn as
    // pressed.
    pressed_ = false;
    ApplyLook(1.0f);
}

void Button::OnDestroy() {
    // The slot is cleared only if it still points here, so another button registered since then
    // keeps its place.
    if (RectTransform* rect = rect_.Get(); rect && rect->Attached().button == this) rect->Attached().button = nullptr;
}

bool Button::IsInteractableInHierarchy() const { return Interactable && CanvasGroup::InteractableAt(GetObject()); }

void Button::TargetLook(float& scale, glm::vec4& tint) const {
    scale = 1.0f;
    tint = glm::vec4(1.0f);
    const bool interactable = IsInteractableInHierarchy();
    switch (Transition) {
        case ButtonTransition::None: break;
        case ButtonTransition::ColorTint:
            // Being disabled wins over being pressed.
            tint = !interactable ? DisabledColor : pressed_ ? PressedColor : NormalColor;
            break;
        case ButtonTransition::Scale:
            if (pressed_ && interactable) scale = PressedScale;
            tint = interactable ? NormalColor : DisabledColor;
            break;
    }
}

void Button::ApplyLook(float step) {
    float scale = 1.0f;
    glm::vec4 tint(1.0f);
    TargetLook(scale, tint);
    // step is the share of the whole change (normal to pressed) made this frame.
    const float fraction = std::clamp(step, 0.0f, 1.0f);
    lookScale_ = MoveTowards(lookScale_, scale, std::abs(1.0f - PressedScale) * fraction);
    for (int channel = 0; channel < 4; ++channel) {
        lookTint_[channel] = MoveTowards(lookTint_[channel], tint[channel], fraction);
    }
    if (Graphic* target = TargetGraphic.Get()) target->SetTint(lookTint_);
}

void Button::LateUpdate() {
    const float dt = GetScene().GetTime().DeltaTime();
    // With a fade of 0.1 s and a frame of 0.02 s the share is 0.2; a zero fade skips the division
    // and takes the full step.
    ApplyLook(FadeDuration > 0.0f ? dt / FadeDuration : 1.0f);
}

void Button::Click() {
    GetScene().GetTrace().Write("button", {{"name", GetObject().Name()}});
    OnClick.Invoke();
}

}  // namespace eng
