/*
 * Poses the same cloth with two deformers over one fold, one given precomputed folding coordinates
 * and one without, and requires identical vertex positions at flat, partly folded and fully
 * folded.
 */
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/gfx/mesh.h"
#include "game/content/cloth_mesh_builder.h"
#include "game/content/fold_deformer.h"
#include "game/content/outfit_outline.h"
#include "game/content/tie_fold.h"

namespace {

using dye::FoldDeformer;

// Folding coordinates handed over once must pose the cloth exactly as working them out again
// for every vertex at every Progress does.
TEST(FoldDeformerTest, GivenFoldingCoordinatesPoseExactlyAsWithout) {
    const dye::OutfitOutline outline = dye::OutfitOutline::ForOutfit("tshirt");
    for (std::string_view tie : dye::TieFold::kTies) {
        SCOPED_TRACE(std::string(tie));
        std::shared_ptr<const dye::TieFold> fold = dye::TieFold::ForTie(tie, outline);
        const std::shared_ptr<const eng::Mesh> cloth = dye::ClothMeshBuilder::Build(outline, *fold);
        FoldDeformer plain(fold);
        FoldDeformer given(fold, FoldDeformer::CoordinatesOf(*fold, *cloth));
        std::vector<glm::vec3> expected(cloth->Positions().size());
        std::vector<glm::vec3> posed(cloth->Positions().size());
        for (const float progress : {0.0f, 0.37f, 1.0f}) {
            plain.SetProgress(progress);
            given.SetProgress(progress);
            plain.Deform(*cloth, expected);
            given.Deform(*cloth, posed);
            // The vectors are compared element by element with no tolerance, so a coordinate that
            // differs in its last bit fails. The assertion also leaves the test, so later progress
            // values and ties are then not tried.
            ASSERT_EQ(posed, expected) << "at progress " << progress;
        }
    }
}

}  // namespace
