/*
 * Folds outfits with their ties, casts rays down a grid of table points and compares the hits with
 * the fold's own geometry. The parameterised suite looks at single hits: each must be on the
 * cloth, at a layer's height, below the hit before it and on cloth that folds into that layer. The
 * other test inverts the accordion and sunburst folds, counts the places inside the outline that
 * land on a point and expects as many hits. In both, the baked mesh only sets the extent of the
 * grid, and it is taken after FoldTo so that it has the folded footprint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "engine/gfx/mesh.h"
#include "game/content/accordion_fold.h"
#include "game/content/cloth_space.h"
#include "game/content/outfit_outline.h"
#include "game/content/radial_fold.h"
#include "game/content/sunburst_fold.h"
#include "game/content/tie_fold.h"
#include "tests/shirts/shirt_scene.h"

namespace shirts_test {
namespace {

using dye::ClothSpace;
using dye::OutfitOutline;
using dye::TieFold;

// A texture coordinate on the cloth: inside the outline, give or take the straight edges the
// mesh cuts it with (a fifth of a grid cell).
constexpr float kOnCloth = 3e-3f;

struct Grid {
    glm::vec2 low;
    glm::vec2 high;
    int steps;

    // Points are cell centres, so none falls on the edge of the footprint: from 0 to 1 in 4 steps,
    // index 0 gives 0.125 and index 3 gives 0.875.
    glm::vec2 At(int i, int j) const {
        return low + (high - low) * glm::vec2(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f) /
                         static_cast<float>(steps);
    }
};

// The bounds start inverted so that the first vertex sets both. Height is ignored: x and z of the
// mesh become x and y of the table point.
Grid FootprintGrid(const eng::Mesh& baked, int steps) {
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : baked.Positions()) {
        low = glm::min(low, glm::vec2(p.x, p.z));
        high = glm::max(high, glm::vec2(p.x, p.z));
    }
    return {low, high, steps};
}

// The tuple holds outfit first and tie second, the order in which Combine lists them at the
// instantiation.
class FoldLayersTest : public ::testing::TestWithParam<std::tuple<std::string_view, std::string_view>> {
protected:
    std::string_view Outfit() const { return std::get<0>(GetParam()); }
    std::string_view Tie() const { return std::get<1>(GetParam()); }
};

// The layer whose height a hit lies at, or -1 when it lies between layers.
int LayerAtHeight(const TieFold& fold, float height) {
    // Rounds to the nearest layer of an evenly spaced stack, then checks that layer's real height.
    // Heights well under the stack round to a negative number, which the caller treats like -1.
    const int layer = static_cast<int>(std::lround((height - TieFold::kLift) / TieFold::kThickness));
    return std::fabs(height - fold.LayerHeight(layer)) < 1e-3f ? layer : -1;
}

// Whether the cloth at uv belongs to the layer, give or take a hair across a crease.
bool LiesInLayer(const TieFold& fold, glm::vec2 uv, int layer) {
    constexpr float hair = 2e-3f;
    // Probes eight points on a small ring, 45 degrees apart, and then uv itself at k = 8. A hit
    // right at a crease may fold into the neighbouring layer through rounding alone, so one
    // matching probe is enough.
    for (int k = 0; k <= 8; ++k) {
        const float angle = 0.7853982f * static_cast<float>(k);
        const glm::vec2 near = uv + (k == 8 ? glm::vec2(0.0f) : hair * glm::vec2(std::cos(angle), std::sin(angle)));
        if (fold.Fold(near).Layer == layer) return true;
    }
    return false;
}

TEST_P(FoldLayersTest, RaysDownTheFoldedShirtCrossEveryLayerOnceOnTheCloth) {
    ShirtScene shirt(Outfit(), Tie());
    shirt.FoldTo(1.0f);
    const OutfitOutline outline = OutfitOutline::ForOutfit(Outfit());
    const std::unique_ptr<TieFold> fold = TieFold::ForTie(Tie(), outline);
    eng::Mesh baked("baked");
    shirt.shirt->TShirtRenderer->BakeMesh(baked);
    const Grid grid = FootprintGrid(baked, 36);
    const float holderY = shirt.holder->GetTransform().Position().y;

    // Faults are counted over the whole grid and checked at the end, so a failure shows how
    // widespread it is.
    int rays = 0;
    int hits = 0;
    int offCloth = 0;
    int betweenLayers = 0;
    int notDescending = 0;
    int otherLayersCloth = 0;
    for (int i = 0; i < grid.steps; ++i) {
        for (int j = 0; j < grid.steps; ++j) {
            const std::vector<eng::RaycastHit> walk = shirt.Walk(grid.At(i, j));
            if (walk.empty()) continue;
            ++rays;
            hits += static_cast<int>(walk.size());
            // Starts one past the top index so that the top layer is accepted first. With four
            // layers, hits in 3, 1, 0 pass, since a pleat may have no cloth there, while 3, 3
            // counts one fault.
            int above = fold->LayerCount();
            for (const eng::RaycastHit& hit : walk) {
                if (outline.Distance(hit.textureCoord) > kOnCloth) ++offCloth;
                const int layer = LayerAtHeight(*fold, hit.point.y - holderY);
                if (layer < 0) {
                    ++betweenLayers;
                    continue;
                }
                if (layer >= above) ++notDescending;
                above = layer;
                if (!LiesInLayer(*fold, hit.textureCoord, layer)) ++otherLayersCloth;
            }
        }
    }
    // Has to stop the test here, because the average below divides by rays.
    ASSERT_GT(rays, 100);
    EXPECT_GE(static_cast<double>(hits) / rays, 2.0) << "layers under an average drop";
    EXPECT_EQ(offCloth, 0) << "hits whose texture coordinate is off the cloth";
    EXPECT_EQ(betweenLayers, 0) << "hits between layer heights: every layer must lie flat at its own height";
    EXPECT_EQ(notDescending, 0) << "a ray met a layer again, or one above the last";
    EXPECT_EQ(otherLayersCloth, 0) << "hits in one layer on cloth that folds into another";
}

INSTANTIATE_TEST_SUITE_P(EveryOutfitAndTie, FoldLayersTest,
                         ::testing::Combine(::testing::ValuesIn(OutfitOutline::kOutfits), ::testing::ValuesIn(TieFold::kTies)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::string(std::get<1>(info.param));
                         });

// Every place of cloth that folds onto a table point, in texture space.
using Preimages = std::vector<glm::vec2>;

// Empty when the point is off the folded strip or wedge.
Preimages AccordionPreimages(const dye::AccordionFold& fold, glm::vec2 table) {
    constexpr int n = dye::AccordionFold::kPleats;
    // Position across the folded strip, which is centred on x = 0: the left edge gives 0, the
    // middle 0.5 and the right edge 1.
    const float g = table.x / fold.PleatWidth() + 0.5f;
    if (g < 0.0f || g > 1.0f) return {};
    Preimages out;
    for (int k = 0; k < n; ++k) {
        // Odd pleats lie face down, so they run backwards across the strip. For g = 0.25, pleat 0
        // is met 0.25 pleats from the left edge and pleat 1 at 1.75, mirrored about the crease at
        // 1.
        const float f = k % 2 == 0 ? g : 1.0f - g;
        const float u = fold.Left() + (fold.Right() - fold.Left()) * (static_cast<float>(k) + f) / n;
        out.push_back({u, ClothSpace::ToUv(table).y});
    }
    return out;
}

Preimages RadialPreimages(const dye::RadialFold& fold, glm::vec2 table) {
    const glm::vec2 offset = table - fold.Tip();
    const float radius = glm::length(offset);
    const float start = std::atan2(fold.Axis().y, fold.Axis().x) - fold.WedgeAngle() * 0.5f;
    float turned = std::atan2(offset.y, offset.x) - start;
    // Both angles can sit on either side of the jump at pi, so the difference is brought back to
    // within half a turn. A start of 3.0 and a direction of -3.0 differ by -6.0, which becomes
    // about 0.28.
    turned = std::remainder(turned, 2.0f * 3.14159265f);
    const float g = turned / fold.WedgeAngle();
    if (g < 0.0f || g > 1.0f) return {};
    Preimages out;
    for (int k = 0; k < fold.LayerCount(); ++k) {
        const float f = k % 2 == 0 ? g : 1.0f - g;
        // Unfolded wedges are spread evenly about angle zero. With 8 layers and g = 0.25, wedge 0
        // gives -3.75 wedge angles and wedge 1 gives -2.25, mirrored about the crease at -3. The
        // radius is unchanged by folding.
        const float angle = (static_cast<float>(k) + f - static_cast<float>(fold.LayerCount()) * 0.5f) * fold.WedgeAngle();
        out.push_back(ClothSpace::ToUv(fold.Centre() + radius * glm::vec2(std::cos(angle), std::sin(angle))));
    }
    return out;
}

// Where all of its pleats lie on the cloth, a drop soaks exactly that many layers; elsewhere one
// per pleat that does.
TEST(FoldLayerCountTest, AccordionAndSunburstSoakOneLayerPerPleatThatLiesOnTheCloth) {
    for (const std::string_view outfit : OutfitOutline::kOutfits) {
        SCOPED_TRACE(std::string(outfit));
        const OutfitOutline outline = OutfitOutline::ForOutfit(outfit);
        for (const std::string_view tie : {std::string_view("accordion"), std::string_view("sunburst")}) {
            SCOPED_TRACE(std::string(tie));
            ShirtScene shirt(outfit, tie);
            shirt.FoldTo(1.0f);
            const std::unique_ptr<TieFold> fold = TieFold::ForTie(tie, outline);
            // One of the two casts succeeds and picks the matching inverse below. A tie added to
            // the list must be one of these two kinds, since accordion is dereferenced whenever
            // radial is null.
            const auto* radial = dynamic_cast<const dye::RadialFold*>(fold.get());
            const auto* accordion = dynamic_cast<const dye::AccordionFold*>(fold.get());
            eng::Mesh baked("baked");
            shirt.shirt->TShirtRenderer->BakeMesh(baked);
            const Grid grid = FootprintGrid(baked, 30);
            int whole = 0;
            int wholeHits = 0;
            int mismatched = 0;
            int checked = 0;
            for (int i = 0; i < grid.steps; ++i) {
                for (int j = 0; j < grid.steps; ++j) {
                    const glm::vec2 table = grid.At(i, j);
                    const Preimages preimages = radial ? RadialPreimages(*radial, table) : AccordionPreimages(*accordion, table);
                    if (preimages.empty()) continue;
                    // Points near the cut are left out: a hair either way decides whether a layer is there.
                    bool clear = true;
                    int onCloth = 0;
                    for (const glm::vec2& uv : preimages) {
                        const float d = outline.Distance(uv);
                        clear = clear && std::fabs(d) > 0.01f;
                        onCloth += d < 0.0f ? 1 : 0;
                    }
                    if (!clear) continue;
                    const int soaked = static_cast<int>(shirt.Walk(table).size());
                    ++checked;
                    mismatched += soaked != onCloth ? 1 : 0;
                    // Points where every layer has cloth are also totalled apart, to show that the
                    // full stack is reached somewhere.
                    if (onCloth == fold->LayerCount()) {
                        ++whole;
                        wholeHits += soaked;
                    }
                }
            }
            // Keeps the test from passing on next to nothing: of 900 grid points, more than 200
            // must survive the two filters above.
            EXPECT_GT(checked, 200);
            EXPECT_EQ(mismatched, 0) << "of " << checked << " drops";
            ASSERT_GT(whole, 0) << "somewhere every pleat lies on the cloth";
            EXPECT_GE(static_cast<double>(wholeHits) / whole, fold->LayerCount());
        }
    }
}

}  // namespace
}  // namespace shirts_test
