#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/workshop/tool_intensity_data.h"

namespace dye {

// Per outfit and tie, the paint tool's intensity for shirts that need a lighter or heavier hand.
class FluidPaintToolIntensityOverride {
public:
    // Outfit id, then tie id.
    std::map<std::string, std::map<std::string, ToolIntensityData, std::less<>>, std::less<>> IntensityOverrideForType;

    // The table's entry for the pair, or the original when the pair has none.
    ToolIntensityData OverrideIntensity(std::string_view outfit, std::string_view tie,
                                        const ToolIntensityData& originalToolIntensityData) const;
};

}  // namespace dye
