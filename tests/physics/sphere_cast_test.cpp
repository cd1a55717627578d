/*
 * Sweeps spheres through the physics world against quads, stacked quads and a box. The expected
 * distance is how far the sphere's centre travels, while the hit point is where its surface
 * touches. Rays are cast beside some sweeps, to show what only a sphere with width can reach or to
 * carry on down from its contact.
 */
#include <cmath>
#include <optional>

#include "engine/physics/box_collider.h"
#include "engine/physics/raycast_hit.h"
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using eng::PhysicsWorld;

// Sweeps settle a little less exactly than rays.
constexpr float kSweepNear = 2e-3f;

TEST_F(PhysicsTest, SphereCastTouchesAnEdgeThatTheRayMisses) {
    AddMesh("quad", MeshBuilder().Quad(0.0f, 0.5f, kPlainUv));
    // The quad ends at x = 0.5, so the ray passes 0.05 outside it, a gap that a radius of 0.1
    // covers.
    const glm::vec3 origin{0.55f, 1.0f, 0.0f};
    ASSERT_FALSE(world.Raycast(origin, kDown));

    const std::optional<eng::RaycastHit> hit = world.SphereCast(origin, 0.1f, kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "quad");
    // The centre stops sqrt(0.1^2 - 0.05^2) above the edge.
    EXPECT_NEAR(hit->distance, 1.0f - std::sqrt(0.0075f), kSweepNear);
    EXPECT_NEAR(hit->point.x, 0.5f, kSweepNear);
    EXPECT_NEAR(hit->point.y, 0.0f, kSweepNear);
    EXPECT_NEAR(hit->point.z, 0.0f, kSweepNear);
    EXPECT_NEAR(hit->textureCoord.x, 1.0f, kSweepNear);
    EXPECT_NEAR(hit->textureCoord.y, 0.5f, kSweepNear);
    EXPECT_GE(hit->triangleIndex, 0);
    EXPECT_GT(hit->normal.y, 0.0f);
    EXPECT_NEAR(glm::length(hit->normal), 1.0f, kNear);

    // Each call spoils one condition: 0.04 is less than the 0.05 gap, a limit of 0.5 ends before
    // the contact at about 0.913, and the quad is not on layer 5.
    EXPECT_FALSE(world.SphereCast(origin, 0.04f, kDown));
    EXPECT_FALSE(world.SphereCast(origin, 0.1f, kDown, 0.5f));
    EXPECT_FALSE(world.SphereCast(origin, 0.1f, kDown, PhysicsWorld::kUnlimited, PhysicsWorld::LayerBit(5)));
}

TEST_F(PhysicsTest, SphereCastOnAFaceReportsTheContactBelowTheCentre) {
    AddMesh("quad", MeshBuilder().Quad(0.0f, 0.5f, kSkewedUv));
    const auto hit = world.SphereCast({0.25f, 1.0f, -0.25f}, 0.1f, kDown);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 0.9f, kSweepNear);
    EXPECT_NEAR(hit->point.x, 0.25f, kSweepNear);
    EXPECT_NEAR(hit->point.y, 0.0f, kSweepNear);
    EXPECT_NEAR(hit->point.z, -0.25f, kSweepNear);
    EXPECT_NEAR(hit->normal.y, 1.0f, kSweepNear);
    EXPECT_EQ(hit->triangleIndex, 0);
    EXPECT_NEAR(hit->textureCoord.x, 0.75f, kSweepNear);
    EXPECT_NEAR(hit->textureCoord.y, 0.125f, kSweepNear);

    // From below onto the back of the face.
    const auto fromBelow = world.SphereCast({0.25f, -1.0f, -0.25f}, 0.1f, kUp);
    ASSERT_TRUE(fromBelow);
    EXPECT_NEAR(fromBelow->distance, 0.9f, kSweepNear);
    // The normal faces the side the sphere came from, so it flips for the same face.
    EXPECT_NEAR(fromBelow->normal.y, -1.0f, kSweepNear);

    // No radius: a ray.
    const auto thin = world.SphereCast({0.25f, 1.0f, -0.25f}, 0.0f, kDown);
    ASSERT_TRUE(thin);
    EXPECT_NEAR(thin->distance, 1.0f, kNear);
}

TEST_F(PhysicsTest, DeeperLayersAreFoundByRaysFromTheSphereContact) {
    // Two layers with one outline; the nozzle is just beyond it.
    AddMesh("stack", MeshBuilder()
                         .Quad(0.003f, 0.5f, kPlainUv)
                         .Quad(0.0f, 0.5f, {{{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.5f}}}));
    const glm::vec3 origin{0.55f, 1.0f, 0.0f};
    ASSERT_FALSE(world.Raycast(origin, kDown));

    const auto touched = world.SphereCast(origin, 0.1f, kDown);
    ASSERT_TRUE(touched);
    EXPECT_NEAR(touched->point.y, 0.003f, kSweepNear);
    EXPECT_NEAR(touched->textureCoord.x, 1.0f, kSweepNear);
    // Stepping down first keeps the ray off the layer just touched. The step must stay below the
    // 0.003 gap, or the ray would start past the lower layer.
    const auto below = world.Raycast(touched->point + kDown * kWalkStep, kDown);
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->point.y, 0.0f, kNear);
    EXPECT_NEAR(below->textureCoord.x, 0.5f, kSweepNear);
    EXPECT_NEAR(below->textureCoord.y, 0.25f, kSweepNear);
    EXPECT_FALSE(world.Raycast(below->point + kDown * kWalkStep, kDown));
}

TEST_F(PhysicsTest, SphereCastMeetsBoxes) {
    eng::Object* crate = scene.CreateObject("crate");
    crate->AddComponent<eng::BoxCollider>();
    const auto hit = world.SphereCast({0.1f, 5.0f, 0.0f}, 0.25f, kDown);
    ASSERT_TRUE(hit);
    // The box's top is at 0.5, so the centre travels 5 - 0.5 - 0.25.
    EXPECT_NEAR(hit->distance, 4.25f, kSweepNear);
    EXPECT_NEAR(hit->point.y, 0.5f, kSweepNear);
    EXPECT_EQ(hit->triangleIndex, -1);
    // The box's side is at x = 0.5, so this centre passes 0.3 away, beyond the radius, and the
    // next one 0.2 away.
    EXPECT_FALSE(world.SphereCast({0.8f, 5.0f, 0.0f}, 0.25f, kDown));
    EXPECT_TRUE(world.SphereCast({0.7f, 5.0f, 0.0f}, 0.25f, kDown));
}

}  // namespace
}  // namespace physics_test
