#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/content/tie_fold.h"

namespace dye {

// The ties folded around a centre: the cloth is divided into wedges around the body's centre
// (their edges bent into spirals by the twist), which fold back and forth onto one wedge,
// alternate wedges mirrored. Each point keeps its distance from the centre, times the gather,
// and turns to its wedge angle. The folded wedge points towards the viewer (-z), centred on the
// shirt's origin.
//
// The cloth turns around the centre from both sides and meets itself behind it: the cloth mesh
// is cut there (Seam), so the two lips open and close instead of tearing across the middle.
class RadialFold : public TieFold {
public:
    // Distance and angle around the centre, the angle in (-pi, pi) with the cut at pi: both lips
    // of the cut, lying a hair apart, fall on their own sides of it.
    struct Polar {
        float radius;
        float angle;
    };
    // The wedge a point folds into: its layer, and where across the wedge it lies (0..1).
    struct Sector {
        int layer;
        float across;
    };

    FoldedPoint Fold(glm::vec2 uv) const override;
    glm::vec3 Pose(glm::vec2 uv, float progress) const override;
    // Wedge edges are whole numbers; the cut behind the centre is the seam, not a crease.
    glm::vec2 FoldingCoordinates(glm::vec2 uv) const override { return {Turns(PolarOf(uv)), 0.5f}; }
    std::optional<glm::vec2> Seam() const override { return centreUv_; }

    Polar PolarOf(glm::vec2 uv) const;
    Sector SectorOf(Polar polar) const;
    // Wedges from the cut, counted round the centre (spirals bent by the twist).
    float Turns(Polar polar) const;
    // The mirrored wedges stand up as they turn over.
    float WedgeRise(Polar polar, float progress) const;
    // Direction of the folded wedge's axis, and the table position of its tip.
    glm::vec2 Axis() const { return axis_; }
    glm::vec2 Tip() const { return tip_; }
    float WedgeAngle() const { return wedge_; }
    // The farthest cloth from the centre, in table units.
    float Reach() const { return reach_; }
    // The body's centre the wedges turn around, on the table.
    glm::vec2 Centre() const { return centre_; }

protected:
    RadialFold(std::string tie, const OutfitOutline& outline, int sectors, float twist, float gather);

    // The wedge pose: each point turned to its angle in the wedge, its radius gathered.
    glm::vec2 WedgePosition(Polar polar, Sector sector, float gather) const;
    // Part way from flat to the wedge pose: angle and radius interpolated, the whole moved
    // progress of the way from the centre to the tip.
    glm::vec2 Turn(Polar polar, Sector sector, float gather, float progress) const;
    // Bands across the wedge, at these fractions of its length from the tip.
    std::vector<BandPlacement> BandsAcross(std::initializer_list<float> fractions) const;

private:
    glm::vec2 centreUv_;
    glm::vec2 centre_;
    int sectors_;
    float wedge_;
    float twist_;
    float reach_ = 0.0f;
    glm::vec2 axis_{0.0f, -1.0f};
    glm::vec2 tip_{0.0f};
    float gather_;
};

}  // namespace dye
