/*
 * Sets the wedge count, twist and gather, and binds the wedge at two distances.
 */
#include "game/content/spiral_fold.h"

namespace dye {

SpiralFold::SpiralFold(const OutfitOutline& outline) : RadialFold("spiral", outline, kWedges, kTwist, kGather) {}

std::vector<BandPlacement> SpiralFold::Bands() const { return BandsAcross({0.32f, 0.68f}); }

}  // namespace dye
