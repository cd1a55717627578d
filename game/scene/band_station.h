#pragma once

#include "game/ui/zoom_data.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class TieRubberBandsPhase;
struct WorkshopContext;

// The rubber-band phase's object under the level controller: its view, its screen with the band
// progress bar under the phase strip, the band holder that lies over the shirt while the phase
// is in view, and the tapping tool with its snap and haptic.
class BandStation {
public:
    // A tap's share of the bar fills about as fast as the band snaps on.
    static constexpr float kBarFillSeconds = 0.3f;
    // Closer in than the workshop camera, so the bands read on the bundle, and aimed far enough back
    // that the customer stands whole below the bar.
    static inline const ZoomData kBandView{0.0f, 5.85f, -2.85f, 58.0f, 0.0f, 0.0f, 38.0f};

    BandStation() = delete;

    // The holder takes the shirt holder's place and scale as they are now, for when the phase
    // stands at x = 0.
    static TieRubberBandsPhase* Build(const WorkshopContext& context, const eng::Object& shirtHolder);
};

}  // namespace dye
