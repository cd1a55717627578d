/*
 * Maps a point's distance from the centre to a place along a straight tube, and its place within
 * its sector to a place across it. Fold gives the finished position, Pose the same point part-way,
 * and Bands spaces loops along the tube. All three go through TubePosition, so the motion ends
 * over the spot Fold gives.
 */
#include "game/content/bullseye_fold.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/content/cloth_space.h"

namespace dye {

namespace {

// The first part of the motion gathers the cloth into a wedge, the rest pulls it straight.
constexpr float kWedgeShare = 0.55f;

}  // namespace

BullseyeFold::BullseyeFold(const OutfitOutline& outline) : RadialFold("bullseye", outline, kWedges, 0.0f, 1.0f) {}

glm::vec2 BullseyeFold::TubePosition(float radius, float across) const {
    const glm::vec2 axis = Axis();
    const glm::vec2 side(axis.y, -axis.x);
    // Half the scaled reach is taken off to centre the tube on the origin: radius 0 lands at -0.35
    // Reach(), radius Reach() at +0.35 Reach().
    return axis * (radius * kAlong - Reach() * kAlong * 0.5f) + side * ((across - 0.5f) * kTubeWidth);
}

FoldedPoint BullseyeFold::Fold(glm::vec2 uv) const {
    const Polar polar = PolarOf(uv);
    const Sector sector = SectorOf(polar);
    return {TubePosition(polar.radius, sector.across), sector.layer};
}

glm::vec3 BullseyeFold::Pose(glm::vec2 uv, float progress) const {
    const Polar polar = PolarOf(uv);
    const Sector sector = SectorOf(polar);
    const float gathering = std::min(progress / kWedgeShare, 1.0f);
    // Stays 0 until gathering is complete: at progress 0.775, gathering is 1 and pulling 0.5.
    const float pulling = std::clamp((progress - kWedgeShare) / (1.0f - kWedgeShare), 0.0f, 1.0f);
    const glm::vec2 wedge = Turn(polar, sector, 1.0f, gathering);
    const glm::vec2 table = wedge + (TubePosition(polar.radius, sector.across) - wedge) * pulling;
    const float travel = glm::length(WedgePosition(polar, sector, 1.0f) - ClothSpace::ToTable(uv));
    const float rise = WedgeRise(polar, gathering);
    return {table.x, StackRise(sector.layer, progress) + GatherLift(travel, progress) + rise, table.y};
}

std::vector<BandPlacement> BullseyeFold::Bands() const {
    const glm::vec2 axis = Axis();
    // Table y is local z, so an axis along +z gives yaw 0, as BandPlacement defines it.
    const float yaw = std::atan2(axis.x, axis.y);
    std::vector<BandPlacement> bands;
    for (const float at : {0.16f, 0.39f, 0.62f, 0.85f}) {
        bands.push_back(BandAt(TubePosition(Reach() * at, 0.5f), yaw, kTubeWidth * 0.5f));
    }
    return bands;
}

}  // namespace dye
