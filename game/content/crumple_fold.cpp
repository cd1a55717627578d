/*
 * Maps a texture point of the shirt to its place in a bundle pleated along two slanted directions.
 * The constructor measures the outfit's extent in that slanted frame, and later calls rescale by
 * it. A point is moved by noise, slanted, rescaled to 0..1, spaced unevenly and multiplied by the
 * pleat counts; the whole part of the result picks a pleat and the fraction is the place across
 * it. Fold and Pose work these coordinates out, while PoseAt takes them ready-made, so they must
 * belong to the same uv and fold.
 */
#include "game/content/crumple_fold.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "game/content/cloth_space.h"

namespace dye {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
struct Pleat {
    int index;
    float across;  // 0..1, mirrored on odd pleats
};

// The clamp serves the far edge: with count 4, s = 4.0 floors to 4, which is no pleat, and becomes
// index 3 with f = 1. Mirroring joins neighbours at their fold: just below s = 1 across nears 1,
// and at s = 1 the odd pleat also starts at 1.
Pleat PleatOf(float s, int count) {
    const int index = std::clamp(static_cast<int>(std::floor(s)), 0, count - 1);
    const float f = s - static_cast<float>(index);
    return {index, index % 2 == 0 ? f : 1.0f - f};
}

// Pleats of uneven widths: 0..1 onto itself, a wave added and its ends pinned. The wave's slope
// stays below one, so the remap keeps its order.
float Uneven(float t, float phase) {
    constexpr float amplitude = 0.06f;
    constexpr float cycles = 1.3f;
    const float wave = std::sin(kTau * (cycles * t + phase));
    // The straight line between the wave's values at t = 0 and t = 1; taking it away leaves both
    // ends unmoved.
    const float pinned = std::sin(kTau * phase) * (1.0f - t) + std::sin(kTau * (cycles + phase)) * t;
    return t + amplitude * (wave - pinned);
}

}  // namespace

CrumpleFold::CrumpleFold(const OutfitOutline& outline)
    : TieFold("crumple", kAcross * kDown), across_(kSeed), down_(kSeed * 7919u) {
    // The bounds start inside out, so the first point of the outline replaces both.
    low_ = glm::vec2(std::numeric_limits<float>::max());
    high_ = glm::vec2(std::numeric_limits<float>::lowest());
    for (const glm::vec2& point : outline.Polygon()) {
        const glm::vec2 slanted = Slanted(point);
        low_ = glm::min(low_, slanted);
        high_ = glm::max(high_, slanted);
    }
    low_ -= glm::vec2(kWarp);
    high_ += glm::vec2(kWarp);
}

glm::vec2 CrumpleFold::Slanted(glm::vec2 uv) const {
    const glm::vec2 centred = uv - glm::vec2(0.5f);
    return {glm::dot(centred, AxisAcross()), glm::dot(centred, AxisDown())};
}

glm::vec2 CrumpleFold::AxisAcross() const { return {std::cos(kSlant), std::sin(kSlant)}; }

glm::vec2 CrumpleFold::AxisDown() const { return {-std::sin(kSlant), std::cos(kSlant)}; }

glm::vec2 CrumpleFold::Warped(glm::vec2 uv) const {
    const glm::vec2 point = uv * kFrequency;
    const glm::vec2 moved = uv + kWarp * glm::vec2(across_.Fractal(point, 2), down_.Fractal(point, 2));
    const glm::vec2 unit = glm::clamp((Slanted(moved) - low_) / (high_ - low_), 0.0f, 1.0f);
    return {Uneven(unit.x, 0.17f), Uneven(unit.y, 0.61f)};
}

glm::vec2 CrumpleFold::BundleSize() const {
    const glm::vec2 span = (high_ - low_) * ClothSpace::kWidth;
    return {span.x / kAcross, span.y / kDown};
}

glm::vec2 CrumpleFold::FoldingCoordinates(glm::vec2 uv) const {
    const glm::vec2 warped = Warped(uv);
    return {warped.x * kAcross, warped.y * kDown};
}

FoldedPoint CrumpleFold::Fold(glm::vec2 uv) const { return FoldedAt(FoldingCoordinates(uv)); }

FoldedPoint CrumpleFold::FoldedAt(glm::vec2 s) const {
    const Pleat a = PleatOf(s.x, kAcross);
    const Pleat b = PleatOf(s.y, kDown);
    const glm::vec2 size = BundleSize();
    // Taking 0.5 off centres the bundle on the origin: across runs 0..1, so the offset runs from
    // minus half a pleat's width to plus half.
    const glm::vec2 table = AxisAcross() * ((a.across - 0.5f) * size.x) + AxisDown() * ((b.across - 0.5f) * size.y);
    // Layers count along the first direction fastest: pleats 2 and 1 give 2 + 4 * 1 = 6, within
    // 0..11.
    return {table, a.index + kAcross * b.index};
}

// The noise is the costly part: it is read once per point, and not at all when the folding
// coordinates are given.
glm::vec3 CrumpleFold::Pose(glm::vec2 uv, float progress) const { return PoseAt(uv, FoldingCoordinates(uv), progress); }

glm::vec3 CrumpleFold::PoseAt(glm::vec2 uv, glm::vec2 s, float progress) const {
    const FoldedPoint folded = FoldedAt(s);
    const glm::vec2 flat = ClothSpace::ToTable(uv);
    const glm::vec2 table = flat + (folded.Table - flat) * progress;
    glm::vec3 pose(table.x, StackRise(folded.Layer, progress) + GatherLift(glm::length(folded.Table - flat), progress), table.y);
    const glm::vec2 size = BundleSize();
    for (int axis = 0; axis < 2; ++axis) {
        const int count = axis == 0 ? kAcross : kDown;
        // The same index as in PleatOf, but PleatRise gets the fraction unmirrored, with the
        // pleat's parity passed separately.
        const int index = std::clamp(static_cast<int>(std::floor(s[axis])), 0, count - 1);
        pose.y += PleatRise(s[axis] - static_cast<float>(index), index % 2 == 1, size[axis], progress);
    }
    return pose;
}

std::vector<BandPlacement> CrumpleFold::Bands() const {
    const glm::vec2 size = BundleSize();
    const glm::vec2 across = AxisAcross();
    const glm::vec2 down = AxisDown();
    // Each band's loop stands across the direction it wraps along.
    BandPlacement first = BandAt({0.0f, 0.0f}, std::atan2(down.x, down.y), size.x * 0.5f);
    BandPlacement second = BandAt({0.0f, 0.0f}, std::atan2(across.x, across.y), size.y * 0.5f);
    // The second band rides over the first where they cross.
    second.HalfSize.y += 0.014f;
    return {first, second};
}

}  // namespace dye
