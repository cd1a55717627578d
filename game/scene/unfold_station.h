#pragma once

#include <glm/vec3.hpp>

#include "game/ui/zoom_data.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class UnfoldPhase;
struct WorkshopContext;

// The unfold phase's object under the level controller: its view of the bundle, its screen, the
// tap's sounds and haptics, and the confetti that bursts twice around the shirt as it opens. The
// confetti hangs under the game's root, so it goes on falling after the phase has slid away.
class UnfoldStation {
public:
    static constexpr float kConfettiSecondDelay = 0.35f;
    // Two poppers behind the shirt's shoulders, aimed up, outwards and away from the viewer, so
    // the pieces frame the opened shirt from above and beside it and never fall over it.
    static constexpr float kConfettiHeight = 0.2f;
    static constexpr float kConfettiSide = 1.0f;
    static constexpr float kConfettiBack = 1.5f;
    static constexpr glm::vec3 kConfettiAim{0.5f, 1.0f, 0.45f};
    static constexpr float kConfettiSpread = 35.0f;
    static constexpr int kConfettiPerBurst = 60;

    UnfoldStation() = delete;

    static ZoomData View();

    // The confetti goes above where the shirt holder is now.
    static UnfoldPhase* Build(const WorkshopContext& context, const eng::Object& shirtHolder);
};

}  // namespace dye
