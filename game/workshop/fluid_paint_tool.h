#pragma once

#include "engine/core/component.h"
#include "game/workshop/tool_intensity_data.h"

namespace dye {

// The dye bottle's tool. The level controller replaces its intensity for every level.
class FluidPaintTool : public eng::Component {
public:
    dye::ToolIntensityData ToolIntensityData;
};

}  // namespace dye
