/*
 * Looks up a shirt's tool intensity by outfit and then by tie, falling back to the caller's
 * original.
 */
#include "game/workshop/fluid_paint_tool_intensity_override.h"

namespace dye {

ToolIntensityData FluidPaintToolIntensityOverride::OverrideIntensity(
    std::string_view outfit, std::string_view tie, const ToolIntensityData& originalToolIntensityData) const {
    // std::less<> lets find take the string_view without building a std::string.
    const auto byOutfit = IntensityOverrideForType.find(outfit);
    if (byOutfit == IntensityOverrideForType.end()) return originalToolIntensityData;
    const auto byTie = byOutfit->second.find(tie);
    return byTie == byOutfit->second.end() ? originalToolIntensityData : byTie->second;
}

}  // namespace dye
