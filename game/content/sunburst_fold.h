#pragma once

#include "game/content/radial_fold.h"

namespace dye {

// Sunburst: pie folds around the body's centre into one wedge. One drop dyes every wedge at the
// same distance from the centre, at equal angles, mirrored: rays from the centre.
class SunburstFold : public RadialFold {
public:
    static constexpr int kWedges = 8;

    explicit SunburstFold(const OutfitOutline& outline);

    std::vector<BandPlacement> Bands() const override;
};

}  // namespace dye
