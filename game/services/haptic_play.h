#pragma once

#include "engine/core/component.h"
#include "game/services/haptic_type.h"

namespace dye {

// Plays one given haptic through the scene's HapticManager; without one in the scene nothing plays.
class HapticPlay : public eng::Component {
public:
    HapticType Haptic = HapticType::Selection;

    void Play();
};

}  // namespace dye
