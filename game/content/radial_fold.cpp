/*
 * Folds a flat shirt, point by point, onto a single wedge. The constructor measures the cloth and
 * places the wedge's tip; after that the methods only read. Both the folded position and the
 * animated pose turn a texture point into radius and angle, count wedges from the cut, and take
 * the layer and the place across the wedge from that count. Sharing these steps lets the pose land
 * on the folded position at progress 1.
 */
#include "game/content/radial_fold.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

#include "game/content/cloth_mesh_builder.h"
#include "game/content/cloth_space.h"

namespace dye {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

glm::vec2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace

RadialFold::RadialFold(std::string tie, const OutfitOutline& outline, int sectors, float twist, float gather)
    : TieFold(std::move(tie), sectors),
      centreUv_(ClothMeshBuilder::Snap(outline.BodyCentre())),
      centre_(ClothSpace::ToTable(centreUv_)),
      sectors_(sectors),
      wedge_(2.0f * kPi / static_cast<float>(sectors)),
      twist_(twist),
      gather_(gather) {
    // The farthest point of a polygon is one of its vertices, so testing those is enough.
    for (const glm::vec2& point : outline.Polygon()) {
        reach_ = std::max(reach_, glm::length(ClothSpace::ToTable(point) - centre_));
    }
    // Centred on the origin: the wedge's tip half its gathered length behind it.
    tip_ = -axis_ * (reach_ * gather_ * 0.5f);
}

RadialFold::Polar RadialFold::PolarOf(glm::vec2 uv) const {
    const glm::vec2 offset = ClothSpace::ToTable(uv) - centre_;
    // The upper lip of the cut reads pi; just short of it keeps it in the last wedge.
    const float angle = std::min(std::atan2(offset.y, offset.x), kPi - 1e-6f);
    return {glm::length(offset), angle};
}

float RadialFold::Turns(Polar polar) const {
    // With 8 wedges and no twist, angles from -pi to pi count from 0 to 8; a positive twist adds
    // turns with radius, so the count can pass 8.
    return (polar.angle + twist_ * polar.radius) / wedge_ + static_cast<float>(sectors_) * 0.5f;
}

RadialFold::Sector RadialFold::SectorOf(Polar polar) const {
    const float s = Turns(polar);
    const float whole = std::floor(s);
    const float f = s - whole;
    const int index = static_cast<int>(whole);
    // Wraps counts beyond the last wedge, and negative ones: 9.25 of 8 gives layer 1 and, being
    // odd, 0.75 across. An even number of wedges keeps the mirroring matched where a spiral wedge
    // crosses the cut.
    const int layer = ((index % sectors_) + sectors_) % sectors_;
    return {layer, index % 2 == 0 ? f : 1.0f - f};
}

glm::vec2 RadialFold::WedgePosition(Polar polar, Sector sector, float gather) const {
    const float start = std::atan2(axis_.y, axis_.x) - wedge_ * 0.5f;
    return tip_ + Direction(start + sector.across * wedge_) * (polar.radius * gather);
}

glm::vec2 RadialFold::Turn(Polar polar, Sector sector, float gather, float progress) const {
    const float start = std::atan2(axis_.y, axis_.x) - wedge_ * 0.5f;
    const float target = start + sector.across * wedge_;
    // Not the shorter way round: with 8 wedges both angles lie between -pi and pi, so cloth beside
    // the cut swings away from it, never through it.
    const float angle = polar.angle + (target - polar.angle) * progress;
    const float radius = polar.radius * (1.0f + (gather - 1.0f) * progress);
    return centre_ + (tip_ - centre_) * progress + Direction(angle) * radius;
}

FoldedPoint RadialFold::Fold(glm::vec2 uv) const {
    const Polar polar = PolarOf(uv);
    const Sector sector = SectorOf(polar);
    return {WedgePosition(polar, sector, gather_), sector.layer};
}

glm::vec3 RadialFold::Pose(glm::vec2 uv, float progress) const {
    const Polar polar = PolarOf(uv);
    const Sector sector = SectorOf(polar);
    const glm::vec2 table = Turn(polar, sector, gather_, progress);
    const float travel = glm::length(WedgePosition(polar, sector, gather_) - ClothSpace::ToTable(uv));
    return {table.x, StackRise(sector.layer, progress) + GatherLift(travel, progress) + WedgeRise(polar, progress), table.y};
}

float RadialFold::WedgeRise(Polar polar, float progress) const {
    const float s = Turns(polar);
    const float whole = std::floor(s);
    return PleatRise(s - whole, static_cast<int>(whole) % 2 != 0, polar.radius * wedge_, progress);
}

std::vector<BandPlacement> RadialFold::BandsAcross(std::initializer_list<float> fractions) const {
    const float yaw = std::atan2(axis_.x, axis_.y);
    std::vector<BandPlacement> bands;
    for (const float fraction : fractions) {
        const float along = reach_ * gather_ * fraction;
        // Half the wedge's width there: 0.2 along 8 wedges' axis gives about 0.083.
        bands.push_back(BandAt(tip_ + axis_ * along, yaw, along * std::tan(wedge_ * 0.5f)));
    }
    return bands;
}

}  // namespace dye
