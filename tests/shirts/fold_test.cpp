/*
 * Drives the Fold component and follows its value through the animator's Progress to the deformer,
 * and through baking to the collider that rays hit. The fixture's tests use one accordion T-shirt
 * and cover easing, destruction during a tween, a scaled holder and bakes that fail. The last two
 * tests build models from a ShirtWardrobe and compare pointers to see which models share cloth and
 * shapes, and for how long. A changed fold value needs a frame before the deformer is read, and a
 * new bake before rays are cast at the new pose.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/triangle_mesh_shape.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_manager.h"
#include "game/content/cloth_space.h"
#include "game/content/fold_deformer.h"
#include "game/content/tie_fold.h"
#include "tests/shirts/shirt_scene.h"

namespace shirts_test {
namespace {

// An empty component to start routines from. It sits on an object of its own, so it outlives a
// shirt that is destroyed.
struct Host : eng::Component {};

class FoldTest : public ::testing::Test {
protected:
    dye::Fold& Fold() const { return *shirt.shirt->Fold; }
    // The progress the cloth is posed with, as opposed to the value GetFold reports. The reference
    // cast throws if the renderer has another kind of deformer.
    float Shown() const {
        return dynamic_cast<dye::FoldDeformer&>(*shirt.shirt->TShirtRenderer->GetDeformer()).Progress();
    }

    ShirtScene shirt{"tshirt", "accordion"};
};

TEST_F(FoldTest, TheFirstFrameLaysTheShirtFlatAndBakesIt) {
    EXPECT_FLOAT_EQ(Fold().GetFold(), 0.0f);
    const glm::vec2 uv(0.5f, 0.3f);
    // Flat cloth lies where ToTable puts it, so a ray aimed at uv must come back with uv, from one
    // layer at the holder's height.
    const std::vector<eng::RaycastHit> hits = shirt.Walk(dye::ClothSpace::ToTable(uv));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.y, shirt.holder->GetTransform().Position().y, 1e-5f);
    EXPECT_NEAR(hits[0].textureCoord.x, uv.x, 1e-4f);
    EXPECT_NEAR(hits[0].textureCoord.y, uv.y, 1e-4f);
}

TEST_F(FoldTest, TheFoldValueGoesThroughTheAnimatorToTheCloth) {
    Fold().SetFold(0.4f);
    EXPECT_FLOAT_EQ(shirt.shirt->TShirtAnimator->GetFloat("Progress"), 0.4f);
    EXPECT_FLOAT_EQ(Fold().GetFold(), 0.4f);
    shirt.Frames(1);
    EXPECT_FLOAT_EQ(Shown(), 0.4f);
}

TEST_F(FoldTest, AnimateFoldEasesToTheTargetAndEndsWithIt) {
    auto* host = shirt.scene.CreateObject("FoldPhase")->AddComponent<Host>();
    Fold().SetFold(0.2f);
    const eng::RoutineHandle routine = host->StartRoutine(Fold().AnimateFold(1.0f, 0.5f));
    // Five frames make 0.25 s, half of the 0.5 s tween. Easing out gives 1 - 0.5 * 0.5 = 0.75 of
    // the way from 0.2 to 1, which is 0.8.
    shirt.Frames(5, 0.05f);
    EXPECT_NEAR(Fold().GetFold(), 0.2f + 0.8f * 0.75f, 1e-3f) << "quadratic ease-out at half time";
    EXPECT_TRUE(shirt.scene.Routines().IsRunning(routine));
    // Brings the total to 0.55 s, a frame past the end, so that the routine has finished as well
    // as the tween.
    shirt.Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(Fold().GetFold(), 1.0f);
    EXPECT_FALSE(shirt.scene.Routines().IsRunning(routine));
}

TEST_F(FoldTest, DestroyingTheShirtMidFoldStopsTheTween) {
    auto* host = shirt.scene.CreateObject("FoldPhase")->AddComponent<Host>();
    host->StartRoutine(Fold().AnimateFold(1.0f, 1.0f));
    shirt.Frames(2);
    // The routine's host stays in the scene, so the tween has to end because its shirt is gone.
    shirt.scene.Destroy(&shirt.shirt->GetObject());
    shirt.Frames(3);
    EXPECT_EQ(shirt.scene.Tweens().ActiveCount(), 0u);
}

// The collider applies the cloth's world scale itself, so the bake must not: a shirt scaled up
// by its holder is painted where it is drawn.
TEST_F(FoldTest, BakingTakesTheWorldScaleOnceAndRestoresTheLocalScale) {
    shirt.holder->GetTransform().SetLocalScale(glm::vec3(1.5f));
    shirt.FoldTo(1.0f);
    EXPECT_EQ(shirt.shirt->Fold->GetTransform().LocalScale(), glm::vec3(1.0f));
    const auto fold = dye::TieFold::ForTie("accordion", dye::OutfitOutline::ForOutfit("tshirt"));
    // Through the sleeves, where every pleat is cloth, scaled out with the holder.
    const std::vector<eng::RaycastHit> hits = shirt.Walk({0.0f, 0.48f * 1.5f});
    // Stops the test on a wrong count, since front and back below need a hit to refer to.
    ASSERT_EQ(static_cast<int>(hits.size()), fold->LayerCount());
    const float holderY = shirt.holder->GetTransform().Position().y;
    // Hits come from the top down, so the first is the top of the stack. With the scale applied
    // twice it would be 2.25 times StackHeight above the holder instead of 1.5.
    EXPECT_NEAR(hits.front().point.y, holderY + 1.5f * fold->StackHeight(), 1e-4f);
    EXPECT_NEAR(hits.back().point.y, holderY + 1.5f * fold->LayerHeight(0), 1e-4f);
}

TEST_F(FoldTest, ABakeThatCannotBeMadeIsReportedAndLeavesTheColliderAsItWas) {
    eng::LogCapture log;
    shirt.holder->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    shirt.FoldTo(1.0f);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "cannot bake the fold at a world scale of zero"));
    // The scale is restored before the ray is cast, so the single hit tells which bake the
    // collider holds: a folded one would show several layers.
    shirt.holder->GetTransform().SetLocalScale(glm::vec3(1.0f));
    EXPECT_EQ(shirt.Walk({0.0f, 0.3f}).size(), 1u) << "still the flat bake";

    shirt.shirt->Fold->BakedCollider = nullptr;
    shirt.FoldTo(1.0f);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "no renderer or no collider to bake the fold into"));
}

// Every pose is its progress alone, so the models of one outfit and tie (a level's shirt, the
// next level's of the same pair) bake each pose's tree once between them.
TEST(FoldShapeSharingTest, ModelsOfOnePairShareEachPoseTheyBakeAndHitAlike) {
    eng::Log::SetEcho(false);
    const dye::ShirtWardrobe wardrobe(nullptr, nullptr);
    eng::Scene scene(1);
    const auto build = [&](std::string_view tie) {
        dye::TShirtController* shirt = scene.Instantiate(wardrobe.Find("tshirt", tie)->Build);
        return shirt->Fold.Get();
    };
    // Compared by address: equal pointers mean one shared shape, not merely two alike.
    const auto shape = [](dye::Fold* fold) { return fold->BakedCollider->GetShape(); };
    dye::Fold* first = build("accordion");
    dye::Fold* other = build("spiral");
    scene.RunFrame(1.0f / 60.0f);
    ASSERT_NE(shape(first), nullptr);
    EXPECT_NE(shape(first), shape(other)) << "another tie bakes its own";

    first->SetFold(1.0f);
    first->SetMeshCollider();
    dye::Fold* second = build("accordion");
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_NE(shape(second), shape(first)) << "the new model starts flat";
    second->SetFold(1.0f);
    second->SetMeshCollider();
    EXPECT_EQ(shape(second), shape(first));

    // The others go; the second still hits every folded layer, as a bake of its own would.
    const auto layers = static_cast<std::size_t>(
        dye::TieFold::ForTie("accordion", dye::OutfitOutline::ForOutfit("tshirt"))->LayerCount());
    // Removes the whole model from its parent down, so a shape it shared must now be kept alive by
    // the second one.
    scene.Destroy(first->GetObject().Parent());
    scene.Destroy(other->GetObject().Parent());
    scene.RunFrame(1.0f / 60.0f);
    const std::uint32_t mask = eng::PhysicsWorld::LayerBit(dye::ShirtWardrobe::kPaintLayer);
    std::size_t hits = 0;
    std::optional<eng::RaycastHit> hit =
        scene.Service<eng::PhysicsWorld>().Raycast({0.0f, 5.0f, 0.48f}, kDown, eng::PhysicsWorld::kUnlimited, mask);
    // Each ray restarts a small step below the last hit so as not to meet the same layer again.
    // The cap of 64 ends the loop should the walk stop advancing.
    while (hit && hits < 64) {
        ++hits;
        hit = scene.Service<eng::PhysicsWorld>().Raycast(hit->point + kDown * kWalkStep, kDown,
                                                         eng::PhysicsWorld::kUnlimited, mask);
    }
    EXPECT_EQ(hits, layers);
}

// A long run plays many pairs: a pair's cloth, overlay and baked shapes live while a model of it
// does or while it is among the pairs built last, and are dropped after that.
TEST(FoldShapeSharingTest, APairsArtLivesWhileAModelOrTheRecentPairsHoldIt) {
    eng::Log::SetEcho(false);
    const dye::ShirtWardrobe wardrobe(nullptr, nullptr);
    eng::Scene scene(1);
    const auto build = [&](std::string_view tie) { return scene.Instantiate(wardrobe.Find("tshirt", tie)->Build); };
    const auto drop = [&](dye::TShirtController* shirt) {
        scene.Destroy(&shirt->GetObject());
        scene.RunFrame(1.0f / 60.0f);
    };
    const auto cloth = [](dye::TShirtController* shirt) { return shirt->TShirtRenderer->RestMesh(); };

    dye::TShirtController* played = build("accordion");
    // Weak pointers watch the art without owning it; a shared one held here would keep it alive
    // and the expiry checks could never pass.
    const std::weak_ptr<const eng::Mesh> playedCloth = cloth(played);
    const std::size_t vertices = cloth(played)->VertexCount();
    const std::weak_ptr<eng::TextureSource> playedOverlay = played->OverlayTexture;
    played->Fold->SetFold(1.0f);
    played->Fold->SetMeshCollider();
    const std::weak_ptr<const eng::TriangleMeshShape> playedShape = played->Fold->BakedCollider->GetShape();
    drop(played);
    dye::TShirtController* again = build("accordion");
    EXPECT_EQ(cloth(again), playedCloth.lock()) << "the level played again finds its cloth";
    drop(again);

    drop(build("spiral"));
    EXPECT_FALSE(playedCloth.expired()) << "one of the last two pairs";
    // The second newer pair pushes the accordion out of the last two, and no accordion model is
    // left in the scene to hold its art.
    drop(build("bullseye"));
    EXPECT_TRUE(playedCloth.expired());
    EXPECT_TRUE(playedOverlay.expired());
    EXPECT_TRUE(playedShape.expired());
    dye::TShirtController* remade = build("accordion");
    EXPECT_EQ(cloth(remade)->VertexCount(), vertices) << "made again as it was";

    // A model still in the scene keeps its pair's art however many pairs come after it.
    drop(build("crumple"));
    drop(build("sunburst"));
    // Two other pairs have been built since, which was enough to drop the art above. Here remade
    // still holds it, so a new accordion model gets the same mesh.
    EXPECT_EQ(cloth(build("accordion")), cloth(remade));
}

}  // namespace
}  // namespace shirts_test
