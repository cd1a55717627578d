#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/haptic_type.h"
#include "game/services/sound_data.h"
#include "game/ui/themed_button_data.h"

namespace eng {
class Button;
class Tween;
}  // namespace eng

namespace dye {

// Gives the button on its object the game's press feedback: a punch of its scale, a haptic
// and a click sound from the shared theme, each of the last two overridable per button.
// The button's own look is switched off, so the punch is the only visual answer.
class ThemedButton : public eng::Component {
public:
    std::shared_ptr<const dye::ThemedButtonData> ThemedButtonData;
    bool OverrideHaptic = false;
    dye::HapticType HapticType = dye::HapticType::Selection;
    bool OverrideSound = false;
    dye::SoundData SoundData;

    // Registered as a click listener of the button when created.
    void Click();

    bool IsPunching() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::Button> button_;
    std::shared_ptr<eng::Tween> punch_;
};

}  // namespace dye
