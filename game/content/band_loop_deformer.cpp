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

float SignedPower(float value, float exponent) { return std::copysign(std::pow(std::fabs(value), exponent), value); }

glm::vec2 LoopPoint(float t, glm::vec2 half) {
    const float angle = t * kTau;
    return {half.x * SignedPower(std::cos(angle), 2.0f / kSquareness),
            half.y * SignedPower(std::sin(angle), 2.0f / kSquareness)};
}

}  // namespace

void BandLoopDeformer::Set(float& parameter, float value) {
    if (parameter == value) return;
    parameter = value;
    ++revision_;
}

glm::vec3 BandLoopDeformer::PointAt(glm::vec2 uv, float slack, float squeeze, float rise) const {
    // The cord's centre line runs one cord radius outside the inner size.
    glm::vec2 half = halfSize_ + glm::vec2(kCordRadius);
    half *= glm::vec2(1.0f - 0.05f * squeeze, 1.0f - 0.3f * squeeze) * (1.0f + 0.45f * slack);
    const float t = uv.x;
    const glm::vec2 point = LoopPoint(t, half);
    const glm::vec2 ahead = LoopPoint(t + 0.002f, half);
    const glm::vec2 behind = LoopPoint(t - 0.002f, half);
    const glm::vec2 tangent = ahead - behind;
    const float length = glm::length(tangent);
    const glm::vec2 outward = length > 0.0f ? glm::vec2(tangent.y, -tangent.x) / length : glm::vec2(1.0f, 0.0f);
    const float wave = 0.03f * slack * std::sin(5.0f * kTau * t);
    const glm::vec2 centre = point + outward * wave;
    const float around = uv.y * kTau;
    const float cord = kCordRadius * (1.0f - 0.2f * squeeze);
    const glm::vec2 inPlane = centre + outward * (std::cos(around) * cord);
    return {inPlane.x, inPlane.y + rise, std::sin(around) * cord};
}

std::shared_ptr<eng::Mesh> BandLoopDeformer::BuildRestMesh() const {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
    // One extra ring and one extra point per ring close the loop with their own texture coordinates.
    for (int i = 0; i <= kAlong; ++i) {
        for (int j = 0; j <= kAround; ++j) {
            const glm::vec2 coordinate(static_cast<float>(i) / kAlong, static_cast<float>(j) / kAround);
            uv.push_back(coordinate);
            positions.push_back(PointAt(coordinate, 0.0f, 0.0f, 0.0f));
        }
    }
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
    const std::size_t count = std::min(positions.size(), uv.size());
    for (std::size_t i = 0; i < count; ++i) positions[i] = PointAt(uv[i], slack_, squeeze_, rise_);
}

}  // namespace dye
