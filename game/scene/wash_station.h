#pragma once

#include "game/ui/zoom_data.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class WashPhase;
struct WorkshopContext;

// The wash phase's object under the level controller: its view down into the sink, the holder the
// level's tub is set into (under the shirt while the phase is in view), its screen with the
// progress bar, the drag tool that dips the shirt, and the splash, waves and drip sounds.
class WashStation {
public:
    // A satisfying swipe: about a third of the screen takes the shirt to the bottom.
    static constexpr float kMoveDistance = 0.35f;
    // The shirt goes well under the water (which stands at -0.3) and counts as out once it is
    // nearly back on the table.
    static constexpr float kEndY = -0.72f;
    static constexpr float kTopEndY = -0.12f;
    static constexpr float kOverlayAppearDuration = 0.8f;
    static constexpr float kSubmergedProgressDuration = 1.1f;
    static constexpr float kAutomoveDuration = 0.45f;
    static constexpr float kDripProgressDuration = 1.0f;
    static constexpr float kWavesVolume = 0.7f;

    WashStation() = delete;

    // Steeper than the workshop view and wide enough for the whole sink, so the dip reads as going
    // down into the water.
    static ZoomData View();

    // The tub stands where the shirt holder is now, for when the phase stands at x = 0.
    static WashPhase* Build(const WorkshopContext& context, eng::Object& shirtHolder);
};

}  // namespace dye
