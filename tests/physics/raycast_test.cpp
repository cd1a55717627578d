/*
 * Checks what PhysicsWorld's ray queries report against mesh, box and sphere colliders: point,
 * normal, distance, texture coordinate and triangle. Tests place colliders through AddMesh or
 * straight on objects and then query at once, mostly without running a frame, so moves, layer
 * changes and switches must reach the next query by themselves. Expected texture coordinates come
 * from quads whose mapping is known. The layer walk repeats Raycast from just below the last hit,
 * and RaycastAll must find as many layers in one call.
 */
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/sphere_collider.h"
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using eng::PhysicsWorld;

// Copies both arguments first, so each is evaluated once, then compares every component; length()
// lets the same macro take vec2 and vec3. The do-while makes it a single statement.
#define EXPECT_VEC_NEAR(actual, expected, tolerance)                 \
    do {                                                             \
        const auto a_ = (actual);                                    \
        const auto e_ = (expected);                                  \
        for (int i_ = 0; i_ < a_.length(); ++i_) {                   \
            EXPECT_NEAR(a_[i_], e_[i_], tolerance) << "axis " << i_; \
        }                                                            \
    } while (false)

struct QuadCase {
    float x;
    float z;
    // For (0.25, -0.25), corner 1 weighs 0.25 + 0.25 = 0.5 and corners 0 and 2 weigh 0.25 each:
    // 0.5 * (1, 0) + 0.25 * (0, 0) + 0.25 * (1, 0.5) = (0.75, 0.125).
    glm::vec2 uv;
    // -1 marks a point on the shared diagonal, where either triangle is a right answer and the
    // index is not checked.
    int triangle;
};

// Worked by hand from the skewed corners: in triangle 0 (corners 0, 2, 1) the weight of
// corner 1 is x - z and corners 0 and 2 share the rest; triangle 1 likewise with corner 3.
const QuadCase kSkewedCases[] = {
    {0.25f, -0.25f, {0.75f, 0.125f}, 0},
    {-0.25f, 0.25f, {0.25f, 0.625f}, 1},
    {0.49f, -0.49f, {0.99f, 0.005f}, 0},
    {-0.4f, 0.4f, {0.1f, 0.85f}, 1},
    {0.0f, 0.0f, {0.5f, 0.25f}, -1},
};

TEST_F(PhysicsTest, RayReportsPointNormalDistanceAndInterpolatedUv) {
    AddMesh("quad", MeshBuilder().Quad(0.0f, 0.5f, kSkewedUv));
    for (const QuadCase& c : kSkewedCases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.z);
        const std::optional<eng::RaycastHit> hit = world.Raycast({c.x, 1.0f, c.z}, kDown);
        ASSERT_TRUE(hit);
        EXPECT_VEC_NEAR(hit->point, glm::vec3(c.x, 0.0f, c.z), kNear);
        EXPECT_VEC_NEAR(hit->normal, kUp, kNear);
        EXPECT_NEAR(hit->distance, 1.0f, kNear);
        EXPECT_VEC_NEAR(hit->textureCoord, c.uv, kNear);
        if (c.triangle >= 0) {
            EXPECT_EQ(hit->triangleIndex, c.triangle);
        }
        ASSERT_NE(hit->collider, nullptr);
        EXPECT_EQ(hit->collider->Name(), "quad");
    }
}

TEST_F(PhysicsTest, BackFacesAreHitAndReportTheSideHit) {
    AddMesh("up", MeshBuilder().Quad(0.0f, 0.5f, kSkewedUv));
    // Turned over by its index order alone; corners and uv stay the same, so both quads give the
    // same texture coordinate at the same local point.
    AddMesh("down", MeshBuilder().Quad(0.0f, 0.5f, kSkewedUv, true), {5.0f, 0.0f, 0.0f});

    const auto fromBelow = world.Raycast({0.25f, -2.0f, -0.25f}, kUp);
    ASSERT_TRUE(fromBelow);
    EXPECT_NEAR(fromBelow->distance, 2.0f, kNear);
    // The quad faces up, but the normal is turned against the ray, so from below it points down.
    EXPECT_VEC_NEAR(fromBelow->normal, kDown, kNear);
    EXPECT_VEC_NEAR(fromBelow->textureCoord, glm::vec2(0.75f, 0.125f), kNear);

    const auto fromAboveOntoBack = world.Raycast({5.25f, 1.0f, -0.25f}, kDown);
    ASSERT_TRUE(fromAboveOntoBack);
    EXPECT_EQ(fromAboveOntoBack->collider->Name(), "down");
    EXPECT_VEC_NEAR(fromAboveOntoBack->normal, kUp, kNear);
    EXPECT_VEC_NEAR(fromAboveOntoBack->textureCoord, glm::vec2(0.75f, 0.125f), kNear);
}

TEST_F(PhysicsTest, RayMissesOutsideBeyondItsReachAndOnBadInput) {
    AddMesh("quad", MeshBuilder().Quad(0.0f, 0.5f, kPlainUv));
    EXPECT_FALSE(world.Raycast({0.6f, 1.0f, 0.0f}, kDown));
    EXPECT_FALSE(world.Raycast({0.0f, 1.0f, 0.0f}, kUp));
    // The quad is exactly 1 away, so a reach of 0.99 falls short and 1.01 gets there.
    EXPECT_FALSE(world.Raycast({0.0f, 1.0f, 0.0f}, kDown, 0.99f));
    EXPECT_TRUE(world.Raycast({0.0f, 1.0f, 0.0f}, kDown, 1.01f));
    EXPECT_FALSE(world.Raycast({0.0f, 1.0f, 0.0f}, glm::vec3(0.0f)));
    EXPECT_FALSE(world.Raycast({0.0f, 1.0f, 0.0f}, kDown, 0.0f));
    EXPECT_FALSE(world.Raycast({std::nanf(""), 1.0f, 0.0f}, kDown));

    const auto unnormalised = world.Raycast({0.0f, 3.0f, 0.0f}, {0.0f, -5.0f, 0.0f});
    ASSERT_TRUE(unnormalised);
    // The direction is five units long, yet the distance is in world units: 3, not 3 / 5.
    EXPECT_NEAR(unnormalised->distance, 3.0f, kNear);
    const auto fromFarAway = world.Raycast({0.1f, 5000.0f, 0.2f}, kDown);
    ASSERT_TRUE(fromFarAway);
    // Floats near 5000 are about 0.0005 apart, so kNear would be too strict here.
    EXPECT_NEAR(fromFarAway->distance, 5000.0f, 1e-3f);
    EXPECT_VEC_NEAR(fromFarAway->textureCoord, glm::vec2(0.6f, 0.7f), kNear);
}

TEST_F(PhysicsTest, LayerMaskChoosesWhatIsHit) {
    eng::MeshCollider* upper = AddMesh("upper", MeshBuilder().Quad(1.0f, 0.5f, kPlainUv));
    AddMesh("lower", MeshBuilder().Quad(0.0f, 0.5f, kPlainUv));
    upper->GetObject().SetLayer(3);
    const glm::vec3 origin{0.0f, 5.0f, 0.0f};

    EXPECT_EQ(world.Raycast(origin, kDown)->collider->Name(), "upper");
    EXPECT_EQ(world.Raycast(origin, kDown, PhysicsWorld::kUnlimited, PhysicsWorld::LayerBit(3))->collider->Name(),
              "upper");
    // The upper quad is nearer but on layer 3, so the ray goes through it to the lower one on
    // layer 0.
    EXPECT_EQ(world.Raycast(origin, kDown, PhysicsWorld::kUnlimited, PhysicsWorld::LayerBit(0))->collider->Name(),
              "lower");
    EXPECT_FALSE(world.Raycast(origin, kDown, PhysicsWorld::kUnlimited, PhysicsWorld::LayerBit(7)));

    // A layer change is seen by the next query, without a frame in between.
    upper->GetObject().SetLayer(7);
    EXPECT_EQ(world.Raycast(origin, kDown, PhysicsWorld::kUnlimited, PhysicsWorld::LayerBit(7))->collider->Name(),
              "upper");
    // A 32-bit mask has no bit for layer 40, so the ray with the default mask passes the upper
    // quad by.
    upper->GetObject().SetLayer(40);
    EXPECT_EQ(world.Raycast(origin, kDown)->collider->Name(), "lower");
}

// A folded stack: layer k at height 0.003 k, alternate layers mirrored, as a pleat lies.
MeshBuilder PleatStack(int layers) {
    MeshBuilder builder;
    for (int k = 0; k < layers; ++k) {
        const float left = 0.2f * static_cast<float>(k);
        const float right = left + 0.2f;
        // Odd layers run backwards, so neighbours share u at the fold: layer 0 goes from 0 to 0.2
        // and layer 1 from 0.4 back to 0.2, both 0.2 at +x.
        const float from = k % 2 == 0 ? left : right;
        const float to = k % 2 == 0 ? right : left;
        builder.Quad(0.003f * static_cast<float>(k), 0.5f, {{{from, 0.0f}, {to, 0.0f}, {to, 1.0f}, {from, 1.0f}}});
    }
    return builder;
}

std::vector<glm::vec2> WalkDown(PhysicsWorld& world, glm::vec3 origin, std::uint32_t mask) {
    std::vector<glm::vec2> found;
    std::optional<eng::RaycastHit> hit = world.Raycast(origin, kDown, PhysicsWorld::kUnlimited, mask);
    // The limit of 50 ends a walk that keeps hitting the same layer; the caller's size check then
    // fails instead of the test hanging.
    while (hit && found.size() < 50) {
        found.push_back(hit->textureCoord);
        hit = world.Raycast(hit->point + kDown * kWalkStep, kDown, PhysicsWorld::kUnlimited, mask);
    }
    return found;
}

TEST_F(PhysicsTest, RayWalkFindsEveryLayerOnceFromTheTop) {
    constexpr int kLayers = 5;
    AddMesh("stack", PleatStack(kLayers));
    // On a triangle's inside, on the shared diagonal, and on the outer edge.
    for (const glm::vec2 at : {glm::vec2(0.1f, -0.3f), glm::vec2(0.2f, 0.2f), glm::vec2(0.5f, 0.1f)}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        const std::vector<glm::vec2> found = WalkDown(world, {at.x, 1.0f, at.y}, PhysicsWorld::kAllLayers);
        ASSERT_EQ(found.size(), static_cast<std::size_t>(kLayers));
        const float f = at.x + 0.5f;
        for (int i = 0; i < kLayers; ++i) {
            const int k = kLayers - 1 - i;
            // At x = 0.1, f is 0.6; the second hit is layer 3, which is mirrored, so g is 0.4 and
            // u is 0.2 * 3.4 = 0.68.
            const float g = k % 2 == 0 ? f : 1.0f - f;
            const glm::vec2 expected(0.2f * (static_cast<float>(k) + g), at.y + 0.5f);
            EXPECT_VEC_NEAR(found[static_cast<std::size_t>(i)], expected, kNear);
        }
    }

    std::vector<eng::RaycastHit> all;
    ASSERT_EQ(world.RaycastAll({0.2f, 1.0f, 0.2f}, kDown, PhysicsWorld::kUnlimited, PhysicsWorld::kAllLayers, all),
              static_cast<std::size_t>(kLayers));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_NEAR(all[i].point.y, 0.003f * static_cast<float>(kLayers - 1 - i), kNear);
    }
    // A reach of 0.995 from y = 1 stops at 0.005, so the layers at 0.012, 0.009 and 0.006 are
    // found and those at 0.003 and 0 are not.
    EXPECT_EQ(world.RaycastAll({0.2f, 1.0f, 0.2f}, kDown, 0.995f, PhysicsWorld::kAllLayers, all), 3u);
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsPlacementAndScale) {
    eng::MeshCollider* quad = AddMesh("quad", MeshBuilder().Quad(0.0f, 0.5f, kSkewedUv));
    // Queried once before the move, so the next query would show a placement kept from this one.
    ASSERT_TRUE(world.Raycast({0.25f, 1.0f, -0.25f}, kDown));
    eng::Transform& transform = quad->GetTransform();

    // Moved between two queries of one frame.
    transform.SetLocalPosition({10.0f, 2.0f, 0.0f});
    EXPECT_FALSE(world.Raycast({0.25f, 5.0f, -0.25f}, kDown));
    auto moved = world.Raycast({10.25f, 5.0f, -0.25f}, kDown);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->distance, 3.0f, kNear);
    EXPECT_VEC_NEAR(moved->textureCoord, glm::vec2(0.75f, 0.125f), kNear);

    // Stood on its edge: local (x, 0, z) lies at world (x, -z, 0), facing +z.
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // World (0.25, 0.25, 0) is local (0.25, 0, -0.25), the point used before, so the texture
    // coordinate is the same again.
    auto turned = world.Raycast({0.25f, 0.25f, 5.0f}, {0.0f, 0.0f, -1.0f});
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->distance, 5.0f, kNear);
    EXPECT_VEC_NEAR(turned->normal, glm::vec3(0.0f, 0.0f, 1.0f), kNear);
    EXPECT_VEC_NEAR(turned->textureCoord, glm::vec2(0.75f, 0.125f), kNear);

    // Scaled (2, 1, 4) through a parent and its own scale.
    eng::Object* parent = scene.CreateObject("parent");
    parent->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    parent->GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({1.0f, 1.0f, 4.0f});
    // With false the quad keeps its local values, so it takes on the parent's height of 1 and
    // scale of 2; the ray from y = 5 then travels 4.
    quad->GetObject().SetParent(parent, false);
    // Divided by the scales 2 and 4, (0.5, -1) is local (0.25, -0.25).
    auto scaled = world.Raycast({0.5f, 5.0f, -1.0f}, kDown);
    ASSERT_TRUE(scaled);
    EXPECT_NEAR(scaled->distance, 4.0f, kNear);
    EXPECT_VEC_NEAR(scaled->textureCoord, glm::vec2(0.75f, 0.125f), kNear);
    // The half sizes are now 1 in x and 2 in z, so 0.95 and 1.95 are just inside and 1.05 is just
    // outside.
    EXPECT_TRUE(world.Raycast({0.95f, 5.0f, 1.95f}, kDown));
    EXPECT_FALSE(world.Raycast({1.05f, 5.0f, 0.0f}, kDown));

    // Mirrored: the face is still hit and still faces the ray.
    parent->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    // World x = -0.25 is local 0.25 under the mirror. The mirror also reverses the triangles'
    // winding, which must not turn the normal away from the ray.
    auto mirrored = world.Raycast({-0.25f, 5.0f, -0.25f}, kDown);
    ASSERT_TRUE(mirrored);
    EXPECT_VEC_NEAR(mirrored->normal, kUp, kNear);
    EXPECT_VEC_NEAR(mirrored->textureCoord, glm::vec2(0.75f, 0.125f), kNear);
}

TEST_F(PhysicsTest, BoxAndSphereCollidersAreHitOnTheirSurfaces) {
    eng::Object* boxObject = scene.CreateObject("box");
    auto* box = boxObject->AddComponent<eng::BoxCollider>();
    box->SetSize({2.0f, 1.0f, 2.0f});
    eng::Object* ballObject = scene.CreateObject("ball");
    ballObject->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    // Three different scales tell by the distance which one is used: from 5 away, 1 would give
    // 4.5, 2 would give 4 and 3 gives 3.5.
    ballObject->GetTransform().SetLocalScale({1.0f, 3.0f, 2.0f});
    ballObject->AddComponent<eng::SphereCollider>();

    auto top = world.Raycast({0.3f, 5.0f, 0.2f}, kDown);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->collider, box);
    EXPECT_NEAR(top->distance, 4.5f, 1e-3f);
    EXPECT_VEC_NEAR(top->normal, kUp, 1e-3f);
    // A box has no mesh triangle to name, so it reports -1 and a zero texture coordinate, compared
    // here with no tolerance.
    EXPECT_EQ(top->triangleIndex, -1);
    EXPECT_VEC_NEAR(top->textureCoord, glm::vec2(0.0f), 0.0f);

    auto side = world.Raycast({-5.0f, 0.1f, 0.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(side);
    EXPECT_VEC_NEAR(side->point, glm::vec3(-1.0f, 0.1f, 0.0f), 1e-3f);
    EXPECT_VEC_NEAR(side->normal, glm::vec3(-1.0f, 0.0f, 0.0f), 1e-3f);

    // Scaled and offset: the centre moves with the scale.
    boxObject->GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
    box->SetCenter({0.0f, 1.0f, 0.0f});
    auto raised = world.Raycast({0.0f, 5.0f, 0.0f}, kDown);
    ASSERT_TRUE(raised);
    // The centre 1 and the half height 0.5 are both doubled: 2 + 1 = 3.
    EXPECT_NEAR(raised->point.y, 3.0f, 1e-3f);

    // The sphere's radius follows the largest scale axis: 0.5 x 3.
    auto ball = world.Raycast({10.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->distance, 3.5f, 1e-3f);
    EXPECT_VEC_NEAR(ball->normal, glm::vec3(0.0f, 0.0f, -1.0f), 1e-3f);
}

TEST_F(PhysicsTest, NearestOfSeveralCollidersAndTriggersPassedThrough) {
    AddMesh("quad", MeshBuilder().Quad(0.0f, 0.5f, kPlainUv));
    eng::Object* volume = scene.CreateObject("volume");
    volume->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    auto* trigger = volume->AddComponent<eng::BoxCollider>();
    trigger->SetIsTrigger(true);
    eng::Object* lid = scene.CreateObject("lid");
    lid->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    lid->AddComponent<eng::BoxCollider>()->SetSize({1.0f, 0.2f, 1.0f});

    // From the top the ray meets the volume at 2.5, the lid at 1.1 and the quad at 0. As a trigger
    // the volume is passed through, so the lid comes first.
    auto hit = world.Raycast({0.0f, 5.0f, 0.0f}, kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "lid");
    lid->SetActive(false);
    EXPECT_EQ(world.Raycast({0.0f, 5.0f, 0.0f}, kDown)->collider->Name(), "quad");
    trigger->SetIsTrigger(false);
    EXPECT_EQ(world.Raycast({0.0f, 5.0f, 0.0f}, kDown)->collider->Name(), "volume");
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    eng::MeshCollider* quad = AddMesh("quad", MeshBuilder().Quad(0.0f, 0.5f, kPlainUv));
    const glm::vec3 origin{0.0f, 1.0f, 0.0f};
    quad->SetEnabled(false);
    EXPECT_FALSE(world.Raycast(origin, kDown));
    quad->SetEnabled(true);
    EXPECT_TRUE(world.Raycast(origin, kDown));
    quad->GetObject().SetActive(false);
    EXPECT_FALSE(world.Raycast(origin, kDown));
    quad->GetObject().SetActive(true);
    EXPECT_TRUE(world.Raycast(origin, kDown));
    scene.Destroy(&quad->GetObject());
    // The object is out of reach of rays as soon as Destroy returns; the collider count is checked
    // only after a frame has run.
    EXPECT_FALSE(world.Raycast(origin, kDown));
    scene.RunFrame(0.016f);
    EXPECT_EQ(world.ColliderCount(), 0u);
    EXPECT_FALSE(world.Raycast(origin, kDown));
}

TEST_F(PhysicsTest, SetMeshTakesASnapshotAndRejectsFaultyMeshes) {
    eng::MeshCollider* collider = AddMesh("shirt", MeshBuilder().Quad(0.0f, 0.5f, kPlainUv));
    const glm::vec3 origin{0.0f, 5.0f, 0.0f};

    eng::Mesh mesh("baked");
    MeshBuilder().Quad(1.0f, 0.5f, kPlainUv).Into(mesh);
    ASSERT_TRUE(collider->SetMesh(mesh));
    EXPECT_NEAR(world.Raycast(origin, kDown)->point.y, 1.0f, kNear);
    // The collider keeps what it was given.
    mesh.Clear();
    EXPECT_NEAR(world.Raycast(origin, kDown)->point.y, 1.0f, kNear);

    // Without indices the vertices are taken three at a time.
    const MeshBuilder quad = MeshBuilder().Quad(2.0f, 0.5f, kPlainUv);
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv;
    // Writes out the six corners the indices name, as Clear has left the mesh without indices.
    for (std::uint32_t index : quad.indices) {
        positions.push_back(quad.positions[index]);
        uv.push_back(quad.uv0[index]);
    }
    mesh.SetPositions(positions);
    mesh.SetUv0(uv);
    ASSERT_TRUE(collider->SetMesh(mesh));
    EXPECT_EQ(collider->TriangleCount(), 2u);
    auto unindexed = world.Raycast({0.25f, 5.0f, -0.25f}, kDown);
    ASSERT_TRUE(unindexed);
    EXPECT_NEAR(unindexed->point.y, 2.0f, kNear);
    EXPECT_VEC_NEAR(unindexed->textureCoord, glm::vec2(0.75f, 0.25f), kNear);

    eng::LogCapture log;
    // Two coordinates for six vertices. The rejected mesh also drops the one before it, so the ray
    // below hits nothing.
    mesh.SetUv0(std::vector<glm::vec2>(2));
    EXPECT_FALSE(collider->SetMesh(mesh));
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "'shirt'"));
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "\"baked\": 2 uv0 for 6 vertices"));
    EXPECT_FALSE(world.Raycast(origin, kDown));

    MeshBuilder broken = MeshBuilder().Quad(0.0f, 0.5f, kPlainUv);
    broken.positions[2].y = std::nanf("");
    // Into sets positions, uv0 and indices anew, so the counts agree again and the NaN alone
    // causes the refusal.
    broken.Into(mesh);
    EXPECT_FALSE(collider->SetMesh(mesh));
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "position 2 is not finite"));

    eng::Mesh empty("empty");
    EXPECT_FALSE(collider->SetMesh(empty));
    EXPECT_FALSE(world.Raycast(origin, kDown));
}

}  // namespace
}  // namespace physics_test
