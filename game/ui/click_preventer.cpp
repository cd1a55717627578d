/*
 * Hooks a listener to the button's click that records its Interactable state and switches it off;
 * the next OnEnable writes the recorded state back.
 */
#include "game/ui/click_preventer.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace dye {

void ClickPreventer::Awake() {
    eng::Button* button = GetObject().GetComponent<eng::Button>();
    if (!button) {
        eng::Log::Error("ClickPreventer on '" + Name() + "' has no Button on its object");
        return;
    }
    button_ = button;
    InitialButtonState = button->Interactable;
    // The listener holds a checked Ref instead of a bare this, so a click after this component is
    // gone does nothing.
    button->OnClick.AddListener([self = eng::Ref<ClickPreventer>(this)] {
        if (self) self->DisableButton();
    });
}

void ClickPreventer::OnEnable() {
    if (eng::Button* button = button_.Get()) button->Interactable = InitialButtonState;
}

void ClickPreventer::DisableButton() {
    eng::Button* button = button_.Get();
    if (!button) return;
    InitialButtonState = button->Interactable;
    button->Interactable = false;
}

}  // namespace dye
