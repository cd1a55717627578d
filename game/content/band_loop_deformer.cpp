/*
 * Builds a rubber band's tube mesh and bends it to the current slack, squeeze and rise. The
 * constructor tabulates the parts of the shape that don't depend on the pose, and Deform combines
 * them with one Pose per call. Vertices are recognised by their texture coordinates, so
 * BuildRestMesh and the tables must use the same grid fractions. A coordinate off that grid is
 * computed from scratch by the same formulas.
 */
#include "game/content/band_loop_deformer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/gfx/mesh.h"

namespace dye {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Squareness of the loop: a superellipse of this exponent hugs a flat stack with rounded ends.
constexpr float kSquareness = 5.0f;

// The power is taken of the magnitude and the sign put back, because std::pow of a negative base
// with a fractional exponent is NaN.
float SignedPower(float value, float exponent) { return std::copysign(std::pow(std::fabs(value), exponent), value); }

// The loop of half size 1; a loop of half size h is h times it, exactly as computed at once.
glm::vec2 UnitLoopPoint(float t) {
    // The exponent 2 / 5 pushes the corners outwards: at 45 degrees both coordinates are 0.87,
    // where a circle has 0.71.
    const float angle = t * kTau;
    return {SignedPower(std::cos(angle), 2.0f / kSquareness), SignedPower(std::sin(angle), 2.0f / kSquareness)};
}

float AlongFraction(int i) { return static_cast<float>(i) / BandLoopDeformer::kAlong; }
float AroundFraction(int j) { return static_cast<float>(j) / BandLoopDeformer::kAround; }

// The grid index whose fraction is exactly `fraction`, or -1.
int GridIndex(float fraction, int cells, float (*fractionOf)(int)) {
    // Rounding only proposes an index; the exact comparison below decides. With 96 cells 0.5 gives
    // 48, while 0.503 also rounds to 48 but is refused, since 48 / 96 is not 0.503.
    const long index = std::lround(fraction * static_cast<float>(cells));
    if (index < 0 || index > cells) return -1;
    return fractionOf(static_cast<int>(index)) == fraction ? static_cast<int>(index) : -1;
}

}  // namespace

BandLoopDeformer::BandLoopDeformer(glm::vec2 halfSize) : halfSize_(halfSize) {
    for (int i = 0; i <= kAlong; ++i) {
        const float t = AlongFraction(i);
        // The points 0.002 of a lap ahead and behind give the tangent later. This formula must
        // match the one in PointAt for free coordinates, or the two paths would disagree.
        rings_[static_cast<std::size_t>(i)] = {UnitLoopPoint(t), UnitLoopPoint(t + 0.002f), UnitLoopPoint(t - 0.002f),
                                               std::sin(5.0f * kTau * t)};
    }
    for (int j = 0; j <= kAround; ++j) {
        const float around = AroundFraction(j) * kTau;
        around_[static_cast<std::size_t>(j)] = {std::cos(around), std::sin(around)};
    }
}

void BandLoopDeformer::Set(float& parameter, float value) {
    // An unchanged value keeps the revision, so a new revision means that a parameter has changed.
    if (parameter == value) return;
    parameter = value;
    ++revision_;
}

BandLoopDeformer::Pose BandLoopDeformer::PoseOf(float slack, float squeeze, float rise) const {
    // The cord's centre line runs one cord radius outside the inner size.
    glm::vec2 half = halfSize_ + glm::vec2(kCordRadius);
    // A full squeeze takes 5 percent off the width and 30 percent off the height; full slack
    // widens both by 45 percent.
    half *= glm::vec2(1.0f - 0.05f * squeeze, 1.0f - 0.3f * squeeze) * (1.0f + 0.45f * slack);
    return {half, slack, kCordRadius * (1.0f - 0.2f * squeeze), rise};
}

glm::vec3 BandLoopDeformer::PointAt(glm::vec2 uv, float slack, float squeeze, float rise) const {
    const float t = uv.x;
    const Ring ring{UnitLoopPoint(t), UnitLoopPoint(t + 0.002f), UnitLoopPoint(t - 0.002f), std::sin(5.0f * kTau * t)};
    const float around = uv.y * kTau;
    return PointAt(ring, std::cos(around), std::sin(around), PoseOf(slack, squeeze, rise));
}

glm::vec3 BandLoopDeformer::PointAt(const Ring& ring, float cosAround, float sinAround, const Pose& pose) const {
    const glm::vec2 point = pose.half * ring.point;
    // The pose's half size scales both neighbours before they are subtracted, so the tangent fits
    // the stretched loop and not the unit one.
    const glm::vec2 tangent = pose.half * ring.ahead - pose.half * ring.behind;
    const float length = glm::length(tangent);
    // The loop runs counterclockwise, so turning the tangent clockwise points outward: at t = 0 it
    // runs up and the normal points right. The fallback avoids dividing by zero.
    const glm::vec2 outward = length > 0.0f ? glm::vec2(tangent.y, -tangent.x) / length : glm::vec2(1.0f, 0.0f);
    const float wave = 0.03f * pose.slack * ring.wave;
    const glm::vec2 centre = point + outward * wave;
    const glm::vec2 inPlane = centre + outward * (cosAround * pose.cord);
    // The cord's round section is spanned by the outward direction and z; rise lifts only y.
    return {inPlane.x, inPlane.y + pose.rise, sinAround * pose.cord};
}

std::shared_ptr<eng::Mesh> BandLoopDeformer::BuildRestMesh() const {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
    // One extra ring and one extra point per ring close the loop with their own texture coordinates.
    for (int i = 0; i <= kAlong; ++i) {
        for (int j = 0; j <= kAround; ++j) {
            const glm::vec2 coordinate(AlongFraction(i), AroundFraction(j));
            uv.push_back(coordinate);
            positions.push_back(PointAt(coordinate, 0.0f, 0.0f, 0.0f));
        }
    }
    // Each ring holds kAround + 1 = 9 points, so point 0 of ring 1 is vertex 9. The 97 rings make
    // 873 vertices.
    const auto at = [](int i, int j) { return static_cast<std::uint32_t>(i * (kAround + 1) + j); };
    for (int i = 0; i < kAlong; ++i) {
        for (int j = 0; j < kAround; ++j) {
            indices.insert(indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    auto mesh = std::make_shared<eng::Mesh>("rubber band");
    mesh->SetPositions(positions);
    mesh->SetUv0(uv);
    mesh->SetIndices(indices);
    return mesh;
}

void BandLoopDeformer::Deform(const eng::Mesh& rest, std::span<glm::vec3> positions) const {
    const std::vector<glm::vec2>& uv = rest.Uv0();
    // Stops at the shorter of the two arrays; positions beyond it are left as they were.
    const std::size_t count = std::min(positions.size(), uv.size());
    const Pose pose = PoseOf(slack_, squeeze_, rise_);
    for (std::size_t i = 0; i < count; ++i) {
        const int along = GridIndex(uv[i].x, kAlong, AlongFraction);
        const int around = GridIndex(uv[i].y, kAround, AroundFraction);
        if (along < 0 || around < 0) {
            positions[i] = PointAt(uv[i], slack_, squeeze_, rise_);
            continue;
        }
        const glm::vec2 turn = around_[static_cast<std::size_t>(around)];
        positions[i] = PointAt(rings_[static_cast<std::size_t>(along)], turn.x, turn.y, pose);
    }
}

}  // namespace dye
