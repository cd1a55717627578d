#pragma once

#include "game/content/radial_fold.h"

namespace dye {

// Bullseye: the cloth pulled up by the body's centre into a tube, the centre at one end. Every
// wedge around the centre lies side by side across the tube, so a band of dye across the tube
// dyes a whole ring at one distance from the centre: concentric rings.
class BullseyeFold : public RadialFold {
public:
    static constexpr int kWedges = 12;
    // Tube length per unit of distance from the centre, and its width.
    static constexpr float kAlong = 0.7f;
    static constexpr float kTubeWidth = 0.26f;

    explicit BullseyeFold(const OutfitOutline& outline);

    FoldedPoint Fold(glm::vec2 uv) const override;
    glm::vec3 Pose(glm::vec2 uv, float progress) const override;
    std::vector<BandPlacement> Bands() const override;

    // The table position at `radius` from the centre and `across` (0..1) the tube.
    glm::vec2 TubePosition(float radius, float across) const;
};

}  // namespace dye
