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
    std::vector<eng::RaycastHit> all;
    int layersFound = 0;
    int edgeHits = 0;

    void Update() override {
        const long frame = GetScene().GetTime().FrameCount();
        ball->GetTransform().SetLocalPosition({frame % 60 < 30 ? 0.0f : 5.0f, 3.0f, 0.0f});
        eng::PhysicsWorld& world = GetScene().Service<eng::PhysicsWorld>();
        const glm::vec3 origin{0.01f * static_cast<float>(frame % 40) - 0.2f, 1.0f, 0.1f};
        auto hit = world.Raycast(origin, kDown);
        while (hit) {
            ++layersFound;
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

}  // namespace
}  // namespace physics_test
