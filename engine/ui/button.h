#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace eng {

enum class ButtonTransition {
    None,       // no look of its own (a game effect gives the feedback)
    ColorTint,  // the target graphic tinted pressed or disabled
    Scale,      // the button shrinks while pressed; disabled is tinted
};

// Raises OnClick when the pointer goes down and comes up over it while it is
// interactable (its own flag and every canvas group above). A press that turns into a
// scroll drag, or that ends elsewhere, clicks nothing. The pressed and disabled looks
// ease in over FadeDuration; the scale look scales the whole button around its pivot.
class Button : public Component {
public:
    bool Interactable = true;
    ButtonTransition Transition = ButtonTransition::Scale;
    float PressedScale = 0.92f;
    glm::vec4 NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 PressedColor{0.82f, 0.82f, 0.82f, 1.0f};
    glm::vec4 DisabledColor{0.78f, 0.78f, 0.78f, 0.6f};
    float FadeDuration = 0.08f;
    // The graphic the tints apply to; the one on the same object when left empty.
    Ref<Graphic> TargetGraphic;
    Event<> OnClick;

    bool IsInteractableInHierarchy() const;
    // Held down by the pointer, which is over it.
    bool IsPressed() const { return pressed_; }
    // The scale the look applies on top of the Transform's.
    float LookScale() const { return lookScale_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class EventSystem;

    void SetPressed(bool pressed) { pressed_ = pressed; }
    // A press completed by the pointer: the "button" trace line, then OnClick.
    void Click();
    void TargetLook(float& scale, glm::vec4& tint) const;
    void ApplyLook(float step);

    Ref<RectTransform> rect_;
    bool pressed_ = false;
    float lookScale_ = 1.0f;
    glm::vec4 lookTint_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace eng
