/*
 * Folds without twist or gathering, so wedge edges stay straight and radii keep their length.
 */
#include "game/content/sunburst_fold.h"

namespace dye {

SunburstFold::SunburstFold(const OutfitOutline& outline) : RadialFold("sunburst", outline, kWedges, 0.0f, 1.0f) {}

std::vector<BandPlacement> SunburstFold::Bands() const { return BandsAcross({0.3f, 0.62f}); }

}  // namespace dye
