#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Button;
}  // namespace eng

namespace dye {

// Lets the button on its object be pressed once: a press disables it until the object is
// shown again, which gives the button back the state it had when pressed.
class ClickPreventer : public eng::Component {
public:
    // The button's enabled state to restore on the next activation.
    bool InitialButtonState = true;

    // Registered as a click listener of the button when created.
    void DisableButton();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    eng::Ref<eng::Button> button_;
};

}  // namespace dye
