#pragma once

#include <memory>

#include "game/workshop/fluid_quality.h"

namespace eng {
class Graphics;
}  // namespace eng

namespace dye {

class FluidPaintTool;
class FluidSimulation;
struct WorkshopContext;

// Builds the dye bottle tool and the fluid simulation it paints into, with the tool's tuned
// values, its pointer, sounds and the plane the dye stream's drops stop on.
class PaintToolRig {
public:
    struct Parts {
        FluidPaintTool* tool = nullptr;
        FluidSimulation* simulation = nullptr;
    };

    // Height above the table top that the bottle floats at.
    static constexpr float kBottleHeight = 0.95f;
    // Along the paint view's direction to the bottle's height.
    static float DistanceFromCamera();
    static constexpr float kInteractionStartDelay = 0.3f;
    static constexpr float kInteractionStopDelay = 0.15f;
    // Drops close enough together that a stroke reads as one line of dye, not a string of spots.
    static constexpr float kMinInteractionDistance = 0.03f;
    static constexpr float kDropInterval = 0.06f;
    static constexpr float kPaintRaycastRadius = 0.06f;
    static constexpr float kPaintDripDelay = 0.2f;
    // The drop every level starts from, before the level's outfit and tie adjust it: narrow
    // enough that the fold's repeats stay apart on the opened shirt, with a gentle push so the
    // edge bleeds a little instead of spreading into a blob over its neighbours' colours.
    static constexpr float kPaintRadius = 0.022f;
    static constexpr float kImpulseStrength = 0.35f;
    static constexpr float kImpulseRadius = 0.035f;
    // The push of a drop dies away within a few frames, so wet dye creeps a little and stops
    // instead of flooding the cloth.
    static constexpr float kVelocityLongevity = 0.85f;
    static constexpr float kPaintPointerTransitionDuration = 0.12f;
    // Height of the table top the shirt lies on, where the stream's drops stop.
    static constexpr float kDripPlaneHeight = 0.06f;
    static constexpr float kPointerDiameter = 150.0f;
    static constexpr int kPointerSortOrder = 2;

    // Under context.root: the simulation (always active; logic-only when graphics is null) and
    // the tool (inactive: the paint phase activates it).
    static Parts Build(const WorkshopContext& context, std::shared_ptr<eng::Graphics> graphics, FluidQuality::Tier tier);
};

}  // namespace dye
