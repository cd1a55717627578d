#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/content/outfit_outline.h"

namespace {

using dye::OutfitOutline;

// Every segment of the polygon, and a crossing count for the sign.
float BruteForceDistance(const OutfitOutline& outline, glm::vec2 p) {
    const auto& polygon = outline.Polygon();
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[j];
        const glm::vec2 b = polygon[i];
        const glm::vec2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(p - (a + ab * t)));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

// The outline looks only at segments near each point: it must still find the nearest one and
// the right side, near the cut, far from it and off the texture.
TEST(OutfitOutlineTest, DistancesMatchEverySegmentLookedAt) {
    constexpr int kSteps = 241;
    constexpr float kTolerance = 1e-5f;
    for (std::string_view outfit : OutfitOutline::kOutfits) {
        SCOPED_TRACE(std::string(outfit));
        const OutfitOutline outline = OutfitOutline::ForOutfit(outfit);
        int nearCut = 0;
        for (int j = 0; j < kSteps; ++j) {
            for (int i = 0; i < kSteps; ++i) {
                const glm::vec2 uv = glm::vec2(-0.1f) + glm::vec2(i, j) * (1.2f / (kSteps - 1));
                const float expected = BruteForceDistance(outline, uv);
                const float distance = outline.Distance(uv);
                ASSERT_EQ(distance <= 0.0f, expected <= 0.0f) << uv.x << ", " << uv.y;
                // Well inside the band where the outline answers exactly, whatever its table says.
                if (std::abs(expected) <= 0.5f * OutfitOutline::kExactBand) {
                    ++nearCut;
                    ASSERT_NEAR(distance, expected, kTolerance) << uv.x << ", " << uv.y;
                } else if (uv == glm::clamp(uv, 0.0f, 1.0f)) {
                    // Off the texture the far distance is only an upper bound.
                    ASSERT_NEAR(distance, expected, 1.0f / OutfitOutline::kTableCells) << uv.x << ", " << uv.y;
                }
            }
        }
        EXPECT_GT(nearCut, kSteps) << "too few points near the cut to test it";
    }
}

}  // namespace
