#pragma once

#include "game/ui/zoom_data.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class UnfoldPhase;
struct WorkshopContext;

// The unfold phase's object under the level controller: its view of the bundle, its screen, the
// tap's sounds and haptics, and the confetti that bursts twice over the shirt as it opens. The
// confetti hangs under the game's root, so it goes on falling after the phase has slid away.
class UnfoldStation {
public:
    static constexpr float kConfettiSecondDelay = 0.35f;
    // Over the shirt, high enough that the pieces rain down across the whole view.
    static constexpr float kConfettiHeight = 1.6f;
    static constexpr int kConfettiPerBurst = 45;

    UnfoldStation() = delete;

    static ZoomData View();

    // The confetti goes above where the shirt holder is now.
    static UnfoldPhase* Build(const WorkshopContext& context, const eng::Object& shirtHolder);
};

}  // namespace dye
