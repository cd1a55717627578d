/*
 * Checks that frames with rays, sphere casts and trigger events make no counted heap allocation
 * once the physics world is warm. Bullet's requests go through CountedMalloc, which notes them in
 * the same AllocationCounter. Each test builds its scene, runs 120 frames uncounted and then 300
 * with a counter alive. Tallies kept by the components show that the frames did their work, so a
 * count of zero cannot come from an idle scene.
 */
#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/sphere_collider.h"
#include "tests/physics/physics_fixture.h"
#include "tests/support/counting_allocator.h"

// Bullet allocates through its own hook; it is counted with ours.
namespace {
void* CountedMalloc(std::size_t size) {
    dye::testing::AllocationCounter::Note();
    // malloc(0) may return null, which looks like a failure, so one byte is asked for instead.
    return std::malloc(size == 0 ? 1 : size);
}
void CountedFree(void* memory) { std::free(memory); }
}  // namespace

namespace physics_test {
namespace {

struct Counter : eng::Component, eng::ITriggerListener {
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(eng::Collider&) override { ++enters; }
    void OnTriggerExit(eng::Collider&) override { ++exits; }
};

// Moves a ball in and out of a trigger and walks rays down a folded stack every frame.
struct Painter : eng::Component {
    eng::Object* ball = nullptr;
    // Kept from frame to frame so its capacity is reused; the test reserves 32 places for the ten
    // hits of each call.
    std::vector<eng::RaycastHit> all;
    int layersFound = 0;
    int edgeHits = 0;

    void Update() override {
        const long frame = GetScene().GetTime().FrameCount();
        // Thirty frames inside the tub and thirty out of it: 420 frames make seven such rounds,
        // hence the 7 enters and exits expected at least.
        ball->GetTransform().SetLocalPosition({frame % 60 < 30 ? 0.0f : 5.0f, 3.0f, 0.0f});
        eng::PhysicsWorld& world = GetScene().Service<eng::PhysicsWorld>();
        const glm::vec3 origin{0.01f * static_cast<float>(frame % 40) - 0.2f, 1.0f, 0.1f};
        auto hit = world.Raycast(origin, kDown);
        while (hit) {
            ++layersFound;
            // The step of 0.00001 is far less than the 0.003 between layers, so the next ray
            // leaves the layer it hit without skipping one.
            hit = world.Raycast(hit->point + kDown * kWalkStep, kDown);
        }
        // Beyond the edge: only the sphere reaches the stack.
        if (world.SphereCast({0.53f, 1.0f, 0.1f}, 0.05f, kDown)) ++edgeHits;
        layersFound += static_cast<int>(
            world.RaycastAll(origin, kDown, eng::PhysicsWorld::kUnlimited, eng::PhysicsWorld::kAllLayers, all));
    }
};

TEST_F(PhysicsTest, WarmFramesAllocateNothing) {
    btAlignedAllocSetCustom(CountedMalloc, CountedFree);
    MeshBuilder stack;
    for (int k = 0; k < 10; ++k) stack.Quad(0.003f * static_cast<float>(k), 0.5f, kPlainUv);
    AddMesh("stack", stack);
    eng::Object* tub = scene.CreateObject("tub");
    tub->GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    tub->AddComponent<eng::BoxCollider>()->SetIsTrigger(true);
    auto* counter = tub->AddComponent<Counter>();
    eng::Object* ball = scene.CreateObject("ball");
    ball->AddComponent<eng::SphereCollider>();
    auto* painter = scene.CreateObject("painter")->AddComponent<Painter>();
    painter->ball = ball;
    painter->all.reserve(32);
    for (int i = 0; i < 120; ++i) scene.RunFrame(1.0f / 60.0f);

    long counted = 0;
    {
        // The counter lives only in this block, so what the checks below allocate is not counted.
        dye::testing::AllocationCounter allocations;
        for (int i = 0; i < 300; ++i) scene.RunFrame(1.0f / 60.0f);
        counted = allocations.Count();
    }
    EXPECT_EQ(counted, 0);
    EXPECT_GE(counter->enters, 7);
    EXPECT_GE(counter->exits, 7);
    EXPECT_EQ(painter->layersFound, 420 * 20);
    EXPECT_EQ(painter->edgeHits, 420);
}

// Dips a mesh into its triggers and lifts it to just above them, within the broadphase's padding,
// so every frame tests its triangles one by one.
struct Dipper : eng::Component {
    eng::Object* mesh = nullptr;
    void Update() override {
        const long frame = GetScene().GetTime().FrameCount();
        // Both triggers end at y = 3.5, so 3.0 puts the stack inside them and 3.51 leaves it 0.01
        // above. 420 frames hold 21 rounds of 20.
        mesh->GetTransform().SetLocalPosition({0.0f, frame % 20 < 10 ? 3.0f : 3.51f, 0.0f});
    }
};

TEST_F(PhysicsTest, WarmFramesWithAMeshInTriggersAllocateNothing) {
    btAlignedAllocSetCustom(CountedMalloc, CountedFree);
    MeshBuilder stack;
    for (int k = 0; k < 10; ++k) stack.Quad(0.003f * static_cast<float>(k), 0.5f, kPlainUv);
    eng::MeshCollider* mesh = AddMesh("stack", stack);
    // Side by side under the stack's two halves, apart from each other.
    eng::Object* tub = scene.CreateObject("tub");
    // The tub covers x from -0.9 to -0.1 and the drop from 0.15 to 0.85, so the stack, from -0.5
    // to 0.5, meets both.
    tub->GetTransform().SetLocalPosition({-0.5f, 3.0f, 0.0f});
    auto* water = tub->AddComponent<eng::BoxCollider>();
    water->SetSize({0.8f, 1.0f, 1.0f});
    water->SetIsTrigger(true);
    auto* tubCounter = tub->AddComponent<Counter>();
    eng::Object* drop = scene.CreateObject("drop");
    drop->GetTransform().SetLocalPosition({0.5f, 3.15f, 0.0f});
    auto* bubble = drop->AddComponent<eng::SphereCollider>();
    bubble->SetRadius(0.35f);
    bubble->SetIsTrigger(true);
    auto* dropCounter = drop->AddComponent<Counter>();
    scene.CreateObject("dipper")->AddComponent<Dipper>()->mesh = &mesh->GetObject();
    for (int i = 0; i < 120; ++i) scene.RunFrame(1.0f / 60.0f);

    long counted = 0;
    {
        dye::testing::AllocationCounter allocations;
        for (int i = 0; i < 300; ++i) scene.RunFrame(1.0f / 60.0f);
        counted = allocations.Count();
    }
    EXPECT_EQ(counted, 0);
    EXPECT_GE(tubCounter->enters, 20);
    EXPECT_GE(tubCounter->exits, 20);
    EXPECT_GE(dropCounter->enters, 20);
    EXPECT_GE(dropCounter->exits, 20);
}

}  // namespace
}  // namespace physics_test
