#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "game/content/accordion_fold.h"
#include "game/content/bullseye_fold.h"
#include "game/content/cloth_space.h"
#include "game/content/crumple_fold.h"
#include "game/content/outfit_outline.h"
#include "game/content/radial_fold.h"
#include "tests/shirts/shirt_scene.h"

namespace shirts_test {
namespace {

using dye::ClothSpace;
using dye::OutfitOutline;

constexpr float kPi = std::numbers::pi_v<float>;

// Where one drop dyed the unfolded shirt: the texture coordinate of every layer it crossed.
std::vector<glm::vec2> Copies(ShirtScene& shirt, glm::vec2 table) {
    std::vector<glm::vec2> copies;
    for (const eng::RaycastHit& hit : shirt.Walk(table)) copies.push_back(hit.textureCoord);
    return copies;
}

// Angle around the centre, 0 to 2 pi.
float AngleAround(glm::vec2 centre, glm::vec2 uv) {
    const glm::vec2 offset = ClothSpace::ToTable(uv) - centre;
    const float angle = std::atan2(offset.y, offset.x);
    return angle < 0.0f ? angle + 2.0f * kPi : angle;
}

// Copies of one drop, sorted by angle, checked for one radius and steps of one wedge that
// alternate between two widths (mirrored neighbours), adding up to two wedges.
void ExpectRing(const std::vector<glm::vec2>& copies, const dye::RadialFold& fold, int expected) {
    ASSERT_EQ(static_cast<int>(copies.size()), expected);
    const float radius = glm::length(ClothSpace::ToTable(copies[0]) - fold.Centre());
    std::vector<float> angles;
    for (const glm::vec2& uv : copies) {
        EXPECT_NEAR(glm::length(ClothSpace::ToTable(uv) - fold.Centre()), radius, 2e-3f) << "every copy at one radius";
        angles.push_back(AngleAround(fold.Centre(), uv));
    }
    std::sort(angles.begin(), angles.end());
    // Within a triangle the cloth is straight while the fold turns it: a few millimetres of arc.
    const float tolerance = 0.004f / radius;
    for (std::size_t k = 2; k < angles.size(); ++k) {
        EXPECT_NEAR(angles[k] - angles[k - 2], 2.0f * fold.WedgeAngle(), tolerance) << "copies two wedges apart";
    }
}

TEST(DropRepeatsTest, AccordionStripesRepeatAtEqualIntervalsMirroredAtTheCreases) {
    ShirtScene shirt("tshirt", "accordion");
    shirt.FoldTo(1.0f);
    const dye::AccordionFold fold(OutfitOutline::ForOutfit("tshirt"));
    const float pleat = (fold.Right() - fold.Left()) / dye::AccordionFold::kPleats;
    // Through the sleeves every pleat is cloth.
    for (const float across : {-0.25f, 0.05f, 0.25f}) {
        SCOPED_TRACE(across);
        std::vector<glm::vec2> copies = Copies(shirt, {across * fold.PleatWidth(), 0.48f});
        ASSERT_EQ(copies.size(), static_cast<std::size_t>(dye::AccordionFold::kPleats));
        std::sort(copies.begin(), copies.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
        for (std::size_t k = 0; k < copies.size(); ++k) {
            EXPECT_NEAR(copies[k].y, copies[0].y, 1e-4f) << "a stripe runs straight along the shirt";
            if (k >= 2) {
                EXPECT_NEAR(copies[k].x - copies[k - 2].x, 2.0f * pleat, 1e-4f) << "equal intervals";
            }
            if (k % 2 == 1) {
                // Copy k lies in pleat k; pleats k - 1 and k meet at crease k.
                const float crease = fold.Left() + pleat * static_cast<float>(k);
                EXPECT_NEAR(copies[k].x + copies[k - 1].x, 2.0f * crease, 1e-4f) << "mirrored about the crease between";
            }
        }
    }
}

TEST(DropRepeatsTest, SunburstAndSpiralCopiesLieAtOneRadiusAtEqualAngles) {
    for (const char* tie : {"sunburst", "spiral"}) {
        SCOPED_TRACE(tie);
        ShirtScene shirt("tshirt", tie);
        shirt.FoldTo(1.0f);
        const std::unique_ptr<dye::TieFold> made = dye::TieFold::ForTie(tie, OutfitOutline::ForOutfit("tshirt"));
        const auto& fold = dynamic_cast<const dye::RadialFold&>(*made);
        // Close enough to the centre that every wedge is cloth there.
        for (const float along : {0.08f, 0.2f}) {
            const glm::vec2 table = fold.Tip() + fold.Axis() * along;
            ExpectRing(Copies(shirt, table), fold, fold.LayerCount());
        }
    }
}

TEST(DropRepeatsTest, BullseyeCopiesMakeRingsThatWidenDownTheTube) {
    ShirtScene shirt("tshirt", "bullseye");
    shirt.FoldTo(1.0f);
    const dye::BullseyeFold fold(OutfitOutline::ForOutfit("tshirt"));
    float previous = 0.0f;
    for (const float radius : {0.1f, 0.25f, 0.4f}) {
        SCOPED_TRACE(radius);
        // Across the tube: one drop a ring's every wedge, a row of drops the whole ring.
        for (const float across : {0.2f, 0.5f, 0.8f}) {
            const std::vector<glm::vec2> copies = Copies(shirt, fold.TubePosition(radius, across));
            ExpectRing(copies, fold, fold.LayerCount());
            EXPECT_NEAR(glm::length(ClothSpace::ToTable(copies[0]) - fold.Centre()), radius, 2e-3f);
        }
        EXPECT_GT(radius, previous);
        previous = radius;
    }
}

TEST(DropRepeatsTest, HalfFoldShowsEveryDropTwiceMirroredAboutTheCentreLine) {
    ShirtScene shirt("dress", "half_fold");
    shirt.FoldTo(1.0f);
    for (const glm::vec2 table : {glm::vec2(-0.2f, 0.3f), glm::vec2(0.05f, -0.6f), glm::vec2(-0.3f, -0.2f)}) {
        const std::vector<glm::vec2> copies = Copies(shirt, table);
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_NEAR(copies[0].x + copies[1].x, 1.0f, 1e-4f);
        EXPECT_NEAR(copies[0].y, copies[1].y, 1e-4f);
    }
}

// The crumple's noise bends the cloth but never folds it over itself: that is what keeps every
// layer free of overlaps, so a drop finds each layer once.
TEST(DropRepeatsTest, CrumpleNoiseNeverFoldsTheClothOverItself) {
    const OutfitOutline outline = OutfitOutline::ForOutfit("long_sleeve");
    const dye::CrumpleFold fold(outline);
    constexpr int steps = 400;
    constexpr float h = 1.0f / steps;
    float smallest = 1e9f;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            const glm::vec2 uv(static_cast<float>(i) * h, static_cast<float>(j) * h);
            if (!outline.Contains(uv)) continue;
            const glm::vec2 du = (fold.Warped(uv + glm::vec2(h * 0.5f, 0)) - fold.Warped(uv - glm::vec2(h * 0.5f, 0))) / h;
            const glm::vec2 dv = (fold.Warped(uv + glm::vec2(0, h * 0.5f)) - fold.Warped(uv - glm::vec2(0, h * 0.5f))) / h;
            smallest = std::min(smallest, du.x * dv.y - du.y * dv.x);
        }
    }
    EXPECT_GT(smallest, 0.0f);
}

}  // namespace
}  // namespace shirts_test
