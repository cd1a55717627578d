#pragma once

#include "game/content/tie_fold.h"
#include "game/content/value_noise.h"

namespace dye {

// Crumple (marble): the cloth scrunched into a small bundle. It is pleated back and forth in two
// directions at a slant, the pleats of uneven widths, and seeded smooth noise bends every
// folding line into an irregular curve first, so one drop's copies land scattered and bent
// across the shirt instead of in a mirrored grid: veined blotches. The noise moves neighbouring
// cloth together and never so far that two points of one layer meet.
class CrumpleFold : public TieFold {
public:
    static constexpr int kAcross = 4;
    static constexpr int kDown = 3;
    // The pleats' slant from the shirt's axes, in radians.
    static constexpr float kSlant = 0.45f;
    // How far the noise moves the cloth, in texture units, and how fine its bends are.
    static constexpr float kWarp = 0.05f;
    static constexpr float kFrequency = 4.5f;
    static constexpr std::uint32_t kSeed = 0x5eed5u;

    explicit CrumpleFold(const OutfitOutline& outline);

    FoldedPoint Fold(glm::vec2 uv) const override;
    glm::vec3 Pose(glm::vec2 uv, float progress) const override;
    glm::vec3 PoseAt(glm::vec2 uv, glm::vec2 foldingCoordinates, float progress) const override;
    glm::vec2 FoldingCoordinates(glm::vec2 uv) const override;
    std::vector<BandPlacement> Bands() const override;

    // The bundle's size along its two pleating directions; it is centred on the origin.
    glm::vec2 BundleSize() const;
    // The pleating directions on the table.
    glm::vec2 AxisAcross() const;
    glm::vec2 AxisDown() const;
    // The cloth after the noise has bent it, in the slanted frame, rescaled into 0..1 both ways.
    glm::vec2 Warped(glm::vec2 uv) const;
    // A texture point in the slanted frame, about the texture's centre.
    glm::vec2 Slanted(glm::vec2 uv) const;

private:
    FoldedPoint FoldedAt(glm::vec2 foldingCoordinates) const;

    ValueNoise across_;
    ValueNoise down_;
    // The outfit's extent along each slanted direction, about the texture's centre, with room
    // for the noise: the pleats span the cloth, not the whole texture.
    glm::vec2 low_{0.0f};
    glm::vec2 high_{0.0f};
};

}  // namespace dye
