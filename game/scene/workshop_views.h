#pragma once

#include "game/ui/zoom_data.h"

namespace dye {

// The camera views of the crafting steps that more than one builder needs. Every view looks
// down at the table at the workshop camera's 58 degrees, from closer than the workshop view, so
// the shirt fills the phone's screen, and aims far enough back that the customer at the table's
// far side stands whole below the phase strip.
struct WorkshopViews {
    static constexpr float kPitchDegrees = 58.0f;
    static constexpr float kFieldOfView = 38.0f;

    // The flat shirt with room around it for the rub.
    static ZoomData Fold() { return ZoomData(0.0f, 6.45f, -3.43f, kPitchDegrees, 0.0f, 0.0f, kFieldOfView); }
    // Aimed a little in front of the shirt and from higher up, so the folded bundle sits above the
    // dye row, where a finger can reach all of it, and the customer fits below the phase strip.
    static ZoomData Paint() { return ZoomData(0.0f, 7.45f, -5.0f, kPitchDegrees, 0.0f, 0.0f, kFieldOfView); }
};

}  // namespace dye
