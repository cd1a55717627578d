#pragma once

#include <glm/vec2.hpp>

#include "game/scene/workshop_context.h"

namespace dye {

class FluidPaintTool;
class PaintPhase;
class ToolSelector;

// The paint step of the workshop: the phase with its camera view and screen, the scrolling row
// of dye buttons at the bottom, and the scene-wide level controls bound to confirming and
// restarting the painting.
class PaintStation {
public:
    // Canvas units of the 1080 x 1920 reference screen, from the foot of the play area (the top of
    // the banner). The row stands above the level controls.
    static constexpr glm::vec2 kRowSize{1000.0f, 214.0f};
    static constexpr float kRowBottom = 272.0f;
    static constexpr float kButtonDiameter = 164.0f;
    static constexpr float kButtonSpacing = 26.0f;
    static constexpr float kRowPadding = 25.0f;
    static constexpr float kDropHeight = 104.0f;
    static constexpr float kFrameThickness = 13.0f;
    static constexpr float kRowAppearDuration = 0.45f;
    static constexpr float kRowDisappearDuration = 0.3f;
    static constexpr float kScrollDuration = 0.4f;
    // The bundle fills about half the screen's width between the customer's request and the dye
    // row, high enough that the finger, held below the nozzle, reaches its near edge from just
    // above the row; the bottle stays a little smaller than the bundle beside it.
    static constexpr float kFramingWidthShare = 0.56f;
    static constexpr float kFramingHeightShare = 0.3f;
    static constexpr float kFramingScreenHeight = 0.61f;
    static constexpr float kFramingMinDistance = 2.8f;
    static constexpr float kFramingMaxDistance = 8.0f;
    // At the default paint view's distance to the bottle.
    static constexpr float kBottleScale = 0.78f;

    struct Parts {
        PaintPhase* phase = nullptr;
        ToolSelector* toolSelector = nullptr;
    };

    // The phase object goes under context.phaseParent; the tool's object is the scene's.
    static Parts Build(const WorkshopContext& context, FluidPaintTool* paintTool);
};

}  // namespace dye
