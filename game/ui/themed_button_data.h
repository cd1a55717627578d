#pragma once

#include <glm/vec3.hpp>

#include "game/services/haptic_type.h"
#include "game/services/sound_data.h"

namespace dye {

// The press feel shared by every themed button: one asset, so a change of feel is one edit.
struct ThemedButtonData {
    // Added to the scale at the punch's peak.
    glm::vec3 PunchStrength{0.0f};
    float PunchDuration = 0.0f;
    int PunchVibrato = 0;
    // Share of the outward swing the punch swings back past the rest scale (0..1).
    float PunchElasticity = 0.0f;
    HapticType DefaultHapticType = HapticType::None;
    // An empty clip plays nothing.
    dye::SoundData DefaultSound;
};

}  // namespace dye
