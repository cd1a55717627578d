#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/gfx/mesh.h"
#include "game/level/i_level_host.h"
#include "game/ui/zoomable.h"
#include "game/workshop/fluid_paint_tool.h"

namespace dye {

// Frames the folded bundle for painting: when the paint phase is enabled, just before its camera
// moves in, the phase's view is aimed at the bundle as it lies now (every tie and outfit folds to
// its own size and place), near enough that the bundle fills the given share of the screen. The
// bottle keeps its height above the table and its size on screen, whatever the distance.
class PaintFraming : public eng::Component {
public:
    eng::Ref<dye::ILevelHost> LevelController;
    eng::Ref<dye::Zoomable> Zoomable;
    eng::Ref<dye::FluidPaintTool> PaintTool;

    // The view's tilt down from the horizontal and vertical field of view, degrees.
    float Pitch = 58.0f;
    float FieldOfView = 38.0f;
    // Shares of the screen's width and height the bundle may take; the nearer limit wins.
    float WidthShare = 0.6f;
    float HeightShare = 0.35f;
    // Where the bundle's middle sits, as a share of the screen height from the bottom.
    float ScreenHeight = 0.56f;
    // Camera distances to the bundle that the framing keeps to.
    float MinDistance = 3.0f;
    float MaxDistance = 8.0f;
    // Height of the bottle above the table top.
    float BottleHeight = 1.0f;
    // The bottle's scale at ReferenceDistance from the camera; nearer, it is scaled down to match.
    float BottleScale = 1.0f;
    float ReferenceDistance = 6.0f;
    // Height of the table top in the world.
    float TableHeight = 0.0f;

protected:
    void OnEnable() override;

private:
    eng::Mesh bundle_{"PaintFramingBundle"};
};

}  // namespace dye
