/*
 * Checks the shirt models and the content they are made from: the table of outfits and ties, the
 * flat cloth mesh, the fit of the bands, the overlay image, the size overrides and the painted tie
 * patterns. The geometry tests go through every pair of outfit and tie, building a fresh scene for
 * each, and name the pair in failure messages. Outline and fold objects are asked for separately
 * and compared with what the built shirt shows, by mesh vertices or by rays dropped on its
 * collider. The image tests read single pixels from images built in memory or written to a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/gfx/image_codec.h"
#include "engine/gfx/mesh.h"
#include "game/content/accordion_fold.h"
#include "game/content/band_placement.h"
#include "game/content/cloth_space.h"
#include "game/content/outfit_outline.h"
#include "game/content/shirt_overlay.h"
#include "game/content/tie_fold.h"
#include "game/models/tie_patterns.h"
#include "game/workshop/t_shirt_size_override.h"
#include "tests/shirts/shirt_scene.h"
#include "tests/support/temp_dir.h"

namespace shirts_test {
namespace {

using dye::OutfitOutline;
using dye::TieFold;

TEST(WardrobeTest, OneModelForEveryOutfitAndTieBuildsWhatItNames) {
    const dye::ShirtWardrobe& wardrobe = Wardrobe();
    ASSERT_EQ(wardrobe.Templates().size(), OutfitOutline::kOutfits.size() * TieFold::kTies.size());
    ASSERT_EQ(wardrobe.Collection().Items.size(), wardrobe.Templates().size());
    // Collects each pair of names. As there are exactly as many models as possible pairs, a set of
    // the same size means no pair occurs twice.
    std::set<std::string> pairs;
    for (std::size_t i = 0; i < wardrobe.Templates().size(); ++i) {
        const dye::TShirtTemplate& model = wardrobe.Templates()[i];
        EXPECT_EQ(wardrobe.Collection().Items[i], &model);
        EXPECT_EQ(wardrobe.Find(model.OutfitInventoryItem, model.TieInventoryItem), &model);
        pairs.insert(model.OutfitInventoryItem + "/" + model.TieInventoryItem);
    }
    EXPECT_EQ(pairs.size(), wardrobe.Templates().size());
    // An unknown name is an ordinary answer for Find, which returns null, but an error for
    // ForOutfit and ForTie, which throw.
    EXPECT_EQ(wardrobe.Find("poncho", "spiral"), nullptr);
    EXPECT_EQ(wardrobe.Find("dress", "knot"), nullptr);
    EXPECT_THROW(OutfitOutline::ForOutfit("poncho"), std::invalid_argument);
    EXPECT_THROW(TieFold::ForTie("knot", OutfitOutline::ForOutfit("dress")), std::invalid_argument);

    ShirtScene shirt("long_sleeve", "crumple");
    EXPECT_EQ(shirt.shirt->OutfitInventoryItem, "long_sleeve");
    EXPECT_EQ(shirt.shirt->TieInventoryItem, "crumple");
    EXPECT_EQ(shirt.shirt->GetObject().Name(), "TShirt long_sleeve crumple");
}

// Flat, the cloth is its own texture space: fine enough for dye to read as cloth, inside the cut.
TEST(WardrobeTest, TheClothLiesFlatInItsTextureSpaceInsideTheOutline) {
    for (const std::string_view outfit : OutfitOutline::kOutfits) {
        for (const std::string_view tie : TieFold::kTies) {
            SCOPED_TRACE(std::string(outfit) + " " + std::string(tie));
            ShirtScene shirt(outfit, tie);
            const eng::Mesh& cloth = *shirt.shirt->TShirtRenderer->RestMesh();
            EXPECT_EQ(cloth.Fault(), "");
            const std::size_t triangles = cloth.Indices().size() / 3;
            EXPECT_GT(triangles, 2000u);
            EXPECT_LT(triangles, 15000u);
            const OutfitOutline outline = OutfitOutline::ForOutfit(outfit);
            float worst = 0.0f;
            // Distance is negative inside the outline, so the search for the largest starts below
            // zero; starting at 0 would hide how far inside the cloth lies.
            float farthest = -1.0f;
            for (std::size_t v = 0; v < cloth.VertexCount(); ++v) {
                // The position is worked out again from the texture coordinate, so the check ties
                // the two together vertex by vertex. Dye painted in texture space lands in the
                // right place only while they agree.
                const glm::vec3 flat = dye::ClothSpace::FlatPosition(cloth.Uv0()[v]);
                worst = std::max(worst, glm::length(cloth.Positions()[v] - flat));
                farthest = std::max(farthest, outline.Distance(cloth.Uv0()[v]));
            }
            EXPECT_LT(worst, 1e-6f);
            // Straight edges across the cut's curves: a fifth of a grid cell at most.
            EXPECT_LT(farthest, 3e-3f);
        }
    }
}

// A band stands across the folded bundle: drops straight down through its loop find cloth, all of
// it inside the loop, and just beside the loop there is none poking out.
TEST(WardrobeTest, BandsWrapTheFoldedBundleWhereTheySit) {
    for (const std::string_view outfit : OutfitOutline::kOutfits) {
        for (const std::string_view tie : TieFold::kTies) {
            SCOPED_TRACE(std::string(outfit) + " " + std::string(tie));
            ShirtScene shirt(outfit, tie);
            // Also bakes the collider. The rays below test the collider, so without this they
            // would meet the cloth as it lay before folding.
            shirt.FoldTo(1.0f);
            const std::vector<dye::BandPlacement> bands = TieFold::ForTie(tie, OutfitOutline::ForOutfit(outfit))->Bands();
            ASSERT_GE(bands.size(), 2u);
            for (const dye::BandPlacement& band : bands) {
                // The band's width direction on the table: the x axis turned by the band's yaw, so
                // a yaw of 0 leaves (1, 0, 0).
                const glm::vec3 across = glm::angleAxis(band.Yaw, glm::vec3(0.0f, 1.0f, 0.0f)) * glm::vec3(1.0f, 0.0f, 0.0f);
                // Gives the table point at a signed distance from the band's centre along its
                // width. The second component is the world's z, as Walk expects.
                const auto at = [&](float x) { return glm::vec2(band.Centre.x, band.Centre.z) + glm::vec2(across.x, across.z) * x; };
                int held = 0;
                int outside = 0;
                // Steps across 98 percent of the half width to either side, about 29 drops,
                // staying off the very ends of the loop.
                for (float t = -0.98f; t <= 0.98f; t += 0.07f) {
                    // Walk goes on below each hit, so every layer of the bundle met on the way
                    // down is counted and not just the top one.
                    for (const eng::RaycastHit& hit : shirt.Walk(at(t * band.HalfSize.x))) {
                        ++held;
                        if (std::fabs(hit.point.y - band.Centre.y) > band.HalfSize.y) ++outside;
                    }
                }
                EXPECT_GT(held, 0) << "cloth under the band";
                EXPECT_EQ(outside, 0) << "cloth above or below the loop";
                for (const float side : {-1.0f, 1.0f}) {
                    // The cloth may spread past the loop, but by less than 0.03 on either side, or
                    // these drops would hit it.
                    EXPECT_TRUE(shirt.Walk(at(side * (band.HalfSize.x + 0.03f))).empty()) << "cloth beside the loop";
                }
            }
        }
    }
}

TEST(TShirtSizeOverrideTest, OnlyAnEntryForBothTheOutfitAndTheTieScales) {
    dye::TShirtSizeOverride sizes;
    sizes.SizeOverrideForType["dress"]["spiral"] = 1.25f;
    // Three different components show that the factor applies to each axis: 1.25 turns (1, 2, 4)
    // into (1.25, 2.5, 5).
    const glm::vec3 size{1.0f, 2.0f, 4.0f};
    EXPECT_EQ(sizes.OverrideSize("dress", "spiral", size), size * 1.25f);
    EXPECT_EQ(sizes.OverrideSize("dress", "accordion", size), size) << "the outfit has entries, not this tie";
    EXPECT_EQ(sizes.OverrideSize("tshirt", "spiral", size), size);
    EXPECT_EQ(dye::TShirtSizeOverride().OverrideSize("dress", "spiral", size), size);
}

// Grey about one half leaves the dye alone; the seams and the tie's creases shade it.
TEST(ShirtOverlayTest, SeamsAndCreasesShadeTheClothAndTheRestStaysNearNeutral) {
    const OutfitOutline outline = OutfitOutline::ForOutfit("tshirt");
    const auto fold = TieFold::ForTie("accordion", outline);
    constexpr int size = 256;
    const eng::Image overlay = dye::ShirtOverlay::Build(outline, *fold, size);
    ASSERT_TRUE(overlay.IsValid());
    // Image rows run downwards while v runs upwards, hence the flip: v = 0.4 reads row 153 of 256.
    // The clamp keeps u = 1, which would give column 256, on the last column. The red channel
    // stands for the grey.
    const auto grey = [&](glm::vec2 uv) {
        const int x = std::clamp(static_cast<int>(uv.x * size), 0, size - 1);
        const int y = std::clamp(static_cast<int>((1.0f - uv.y) * size), 0, size - 1);
        return overlay.pixels[(static_cast<std::size_t>(y) * size + x) * 4] / 255.0f;
    };
    const auto* accordion = dynamic_cast<const dye::AccordionFold*>(fold.get());
    const float pleat = (accordion->Right() - accordion->Left()) / dye::AccordionFold::kPleats;
    // Creases lie one pleat apart, counted from the left edge. This takes the third, and the point
    // half a pleat further on is as far as possible from the creases on both sides.
    const float crease = accordion->Left() + 3.0f * pleat;
    const float mid = crease + 0.5f * pleat;
    EXPECT_LT(grey({crease, 0.4f}), grey({mid, 0.4f}) - 0.05f) << "a crease mark";
    EXPECT_NEAR(grey({mid, 0.4f}), 0.5f, 0.1f);
    // Stitches run around the hem, just inside it.
    float darkest = 1.0f;
    // Stitches leave gaps, so a single sample could fall between two of them. Steps of 0.002 are
    // about half a pixel at 256, so no column in the stretch is skipped.
    for (float u = 0.4f; u < 0.6f; u += 0.002f) darkest = std::min(darkest, grey({u, 0.075f + 0.013f}));
    EXPECT_LT(darkest, 0.42f);
    EXPECT_NEAR(grey({0.1f, 0.1f}), 0.5f, 1e-2f) << "off the cloth";
}

TEST(TiePatternTest, EachModelsPatternIsWrittenAndAnUnwritableFolderIsReported) {
    // A folder of its own: runs side by side on one machine must not share it.
    const TempDir temp;
    const std::filesystem::path& folder = temp.Path();
    const std::vector<std::filesystem::path> written = dye::WriteTiePatterns(folder / "made", 48);
    ASSERT_EQ(written.size(), Wardrobe().Templates().size());
    // The files come back in the order of the models, so the first and the last name pin down both
    // the order and the naming.
    EXPECT_EQ(written.front().filename(), "tshirt_accordion.png");
    EXPECT_EQ(written.back().filename(), "dress_half_fold.png");
    for (const std::filesystem::path& file : written) {
        const eng::Image image = eng::ImageCodec::ReadFile(file);
        EXPECT_EQ(image.width, 48);
    }

    // A plain file stands where the output path needs a folder, so creating the folder beneath it
    // has to fail.
    const std::filesystem::path blocker = folder / "a file";
    { std::ofstream(blocker) << "not a folder"; }
    // Caught by hand because the message matters too: it has to name the path that could not be
    // written.
    try {
        dye::WriteTiePatterns(blocker / "patterns", 48);
        ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("a file/patterns"), std::string::npos) << error.what();
    }
}

// The pattern shows dye on the cloth and the pale ground around the cut.
TEST(TiePatternTest, APatternIsDyedClothOnAPaleGround) {
    constexpr int size = 64;
    const eng::Image image = dye::PaintTiePattern(*Wardrobe().Find("tshirt", "bullseye"), size);
    const auto pixel = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * size + x) * 4;
        return glm::ivec3(image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]);
    };
    EXPECT_EQ(pixel(1, 1), glm::ivec3(230, 232, 240)) << "the ground";
    int dyed = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::ivec3 p = pixel(x, y);
            // Counts a pixel as dyed when its strongest and weakest channels differ by more than
            // 60. The ground's (230, 232, 240) differ by 10, so it never counts.
            dyed += (std::max({p.x, p.y, p.z}) - std::min({p.x, p.y, p.z})) > 60 ? 1 : 0;
        }
    }
    // A tenth of 64 * 64 is 409 in whole numbers, so at least 410 pixels must be dyed.
    EXPECT_GT(dyed, size * size / 10);
}

}  // namespace
}  // namespace shirts_test
