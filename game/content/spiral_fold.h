#pragma once

#include "game/content/radial_fold.h"

namespace dye {

// Spiral: the cloth twisted around the body's centre and gathered into a tight wedge. Its
// wedges are bounded by spirals, so dye that runs down the wedge winds out as arms.
class SpiralFold : public RadialFold {
public:
    static constexpr int kWedges = 8;
    // Radians of turn per unit of distance from the centre.
    static constexpr float kTwist = 2.6f;
    static constexpr float kGather = 0.6f;

    explicit SpiralFold(const OutfitOutline& outline);

    std::vector<BandPlacement> Bands() const override;
};

}  // namespace dye
