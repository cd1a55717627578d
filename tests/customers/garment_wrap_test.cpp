/*
 * Wraps four outfits around one fixed body and judges the sleeves by the lowest and highest vertex
 * of each mesh piece. The three sleeved outfits must rise over the shoulder on both sides; of
 * these only the long sleeve has a lower piece, and the tank top must come without upper ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/gfx/mesh.h"
#include "game/content/garment_wrap.h"
#include "game/content/outfit_outline.h"

namespace {

using dye::GarmentWrap;

GarmentWrap::Body ToyBody() {
    GarmentWrap::Body body;
    body.torsoProfile = {{0.15f, -0.05f}, {0.16f, 0.1f}, {0.165f, 0.3f}, {0.125f, 0.4f}, {0.05f, 0.43f}};
    body.depth = 0.72f;
    body.armpitHeight = 0.3f;
    body.armRadius = 0.047f;
    body.upperArmLength = 0.2f;
    body.forearmLength = 0.19f;
    body.clearance = 0.014f;
    body.scale = 0.62f;
    return body;
}

float Lowest(const std::shared_ptr<eng::Mesh>& mesh) {
    float low = std::numeric_limits<float>::max();
    for (const glm::vec3& p : mesh->Positions()) low = std::min(low, p.y);
    return low;
}

float Highest(const std::shared_ptr<eng::Mesh>& mesh) {
    // Starts from lowest(), the most negative float, since min() is the smallest positive one and
    // would win over a mesh that lies wholly below zero. An empty mesh returns this start value
    // and so fails the shoulder check.
    float high = std::numeric_limits<float>::lowest();
    for (const glm::vec3& p : mesh->Positions()) high = std::max(high, p.y);
    return high;
}

// Heights are in each piece's bone frame: the shoulder joint for the upper sleeve, the elbow for
// the lower one.
TEST(GarmentWrapTest, SleevesCoverTheShoulderAndALongSleeveReachesTheWrist) {
    const GarmentWrap::Body body = ToyBody();
    struct Case {
        const char* outfit;
        bool reachesWrist;
    };
    for (const Case& c : {Case{"tshirt", false}, Case{"crop_top", false}, Case{"long_sleeve", true}}) {
        SCOPED_TRACE(c.outfit);
        const GarmentWrap::Pieces pieces = GarmentWrap::Build(dye::OutfitOutline::ForOutfit(c.outfit), body);
        for (int side = 0; side < 2; ++side) {
            ASSERT_TRUE(pieces.upperSleeve[side]);
            // Over the round of the shoulder, not starting at the joint below it.
            EXPECT_GT(Highest(pieces.upperSleeve[side]), 0.8f * body.armRadius);
            if (c.reachesWrist) {
                ASSERT_TRUE(pieces.lowerSleeve[side]);
                // With a forearm of 0.19 the cuff has to end between 0.152 and 0.19 below the
                // elbow: near the wrist but not past it.
                EXPECT_LT(Lowest(pieces.lowerSleeve[side]), -0.8f * body.forearmLength);
                EXPECT_GT(Lowest(pieces.lowerSleeve[side]), -body.forearmLength);
            } else {
                EXPECT_FALSE(pieces.lowerSleeve[side]);
                // The hem stays above the elbow, 0.2 below the shoulder joint.
                EXPECT_GT(Lowest(pieces.upperSleeve[side]), -body.upperArmLength);
            }
        }
    }
    const GarmentWrap::Pieces tank = GarmentWrap::Build(dye::OutfitOutline::ForOutfit("tank_top"), body);
    EXPECT_FALSE(tank.upperSleeve[0]);
    EXPECT_FALSE(tank.upperSleeve[1]);
}

}  // namespace
