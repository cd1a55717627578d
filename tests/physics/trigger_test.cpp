/*
 * Checks when trigger overlaps are reported, to whom and in what order. A trigger box and a solid
 * ball each carry a recorder that logs events as text; the tests move, disable or destroy objects,
 * run frames and compare the logs. Entries are checked after a frame has run, while exits caused
 * by destroying, disabling or deactivating are checked straight after the call. The logs grow
 * through a whole test, so each expected list includes the earlier events.
 */
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        tub = scene.CreateObject("tub");
        tubCollider = tub->AddComponent<eng::BoxCollider>();
        // The faces stand 1 from the centre, so a ball of radius 0.25 on the x axis overlaps up to
        // x = 1.25.
        tubCollider->SetSize({2.0f, 2.0f, 2.0f});
        tubCollider->SetIsTrigger(true);
        // Added before any other listener on the tub, so it logs an entry before a later listener
        // can act on it.
        tubEvents = tub->AddComponent<TriggerRecorder>();
        ball = AddBall("ball", {5.0f, 0.0f, 0.0f});
        ballEvents = ball->AddComponent<TriggerRecorder>();
    }

    eng::Object* AddBall(const std::string& name, glm::vec3 position) {
        eng::Object* object = scene.CreateObject(name);
        object->GetTransform().SetLocalPosition(position);
        object->AddComponent<eng::SphereCollider>()->SetRadius(0.25f);
        return object;
    }

    void Frame() { scene.RunFrame(1.0f / 60.0f); }

    void MoveBall(glm::vec3 position) { ball->GetTransform().SetLocalPosition(position); }

    eng::Object* tub = nullptr;
    eng::BoxCollider* tubCollider = nullptr;
    TriggerRecorder* tubEvents = nullptr;
    // Once the ball is destroyed, the tests read it and its recorder only until that frame ends.
    eng::Object* ball = nullptr;
    TriggerRecorder* ballEvents = nullptr;
};

TEST_F(TriggerTest, EnterAndExitOnceEachOnBothObjects) {
    Frame();
    EXPECT_TRUE(tubEvents->events.empty());

    MoveBall({0.5f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(tubEvents->events, Events{"enter ball"});
    EXPECT_EQ(ballEvents->events, Events{"enter tub"});

    // Moving about inside the tub keeps the same overlap, so five more frames must add nothing.
    MoveBall({0.6f, 0.1f, 0.0f});
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(tubEvents->events, Events{"enter ball"});

    // The ball's near side is now at 1.3 - 0.25 = 1.05, just clear of the face at 1.
    MoveBall({1.3f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(tubEvents->events, (Events{"enter ball", "exit ball"}));
    EXPECT_EQ(ballEvents->events, (Events{"enter tub", "exit tub"}));
    Frame();
    EXPECT_EQ(tubEvents->events.size(), 2u);

    // Touching the wall from outside is an overlap; a gap is not.
    MoveBall({1.2f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(tubEvents->events.size(), 3u);
}

TEST_F(TriggerTest, DestroyingAnObjectRaisesItsExitOnce) {
    MoveBall({0.0f, 0.0f, 0.0f});
    Frame();
    scene.Destroy(ball);
    // Raised at once, while both colliders still exist.
    EXPECT_EQ(tubEvents->events, (Events{"enter ball", "exit ball"}));
    // The destroyed object's own listener gets no exit; only the other side is told.
    EXPECT_EQ(ballEvents->events, Events{"enter tub"});
    Frame();
    Frame();
    EXPECT_EQ(tubEvents->events.size(), 2u);

    eng::Object* other = AddBall("other", {0.0f, 0.0f, 0.0f});
    Frame();
    // The recorder joins after the overlap began, so it has no entry, yet it still hears the exit.
    auto* otherEvents = other->AddComponent<TriggerRecorder>();
    scene.Destroy(tub);
    EXPECT_EQ(otherEvents->events, Events{"exit tub"});
    Frame();
    EXPECT_EQ(otherEvents->events.size(), 1u);
}

TEST_F(TriggerTest, DisablingOrDeactivatingEndsTheOverlapAndReenablingStartsIt) {
    MoveBall({0.0f, 0.0f, 0.0f});
    Frame();
    tubCollider->SetEnabled(false);
    // Unlike destruction, disabling a collider tells both sides.
    EXPECT_EQ(tubEvents->events, (Events{"enter ball", "exit ball"}));
    EXPECT_EQ(ballEvents->events, (Events{"enter tub", "exit tub"}));
    Frame();
    tubCollider->SetEnabled(true);
    Frame();
    EXPECT_EQ(tubEvents->events.size(), 3u);

    ball->SetActive(false);
    // The listener on the deactivated object hears the exit too.
    EXPECT_EQ(ballEvents->events, (Events{"enter tub", "exit tub", "enter tub", "exit tub"}));
    Frame();
    ball->SetActive(true);
    Frame();
    EXPECT_EQ(tubEvents->events, (Events{"enter ball", "exit ball", "enter ball", "exit ball", "enter ball"}));

    // No longer a trigger: two solids never report each other.
    tubCollider->SetIsTrigger(false);
    Frame();
    EXPECT_EQ(tubEvents->events.back(), "exit ball");
    // The ball still overlaps the box, but moving it must not bring a new entry.
    MoveBall({0.1f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(tubEvents->events.back(), "exit ball");
}

TEST_F(TriggerTest, MeshesEnterAndSeveralEnterInRegistrationOrder) {
    MeshBuilder shirt;
    shirt.Quad(0.0f, 0.5f, kPlainUv);
    eng::MeshCollider* mesh = AddMesh("shirt", shirt, {0.0f, 3.0f, 0.0f});
    eng::Object* first = AddBall("first", {0.0f, 3.0f, 5.0f});
    eng::Object* second = AddBall("second", {0.0f, 3.0f, 6.0f});
    Frame();
    mesh->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    // The second ball is moved before the first, so the expected order can only come from
    // registration, not from movement.
    second->GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    first->GetTransform().SetLocalPosition({0.5f, -0.5f, 0.0f});
    Frame();
    EXPECT_EQ(tubEvents->events, (Events{"enter shirt", "enter first", "enter second"}));
}

TEST_F(TriggerTest, CollidersOfOneObjectOrTwoSolidsNeverReport) {
    // This sphere shares its object with the trigger box, and such a pair is not reported.
    tub->AddComponent<eng::SphereCollider>();
    eng::Object* rock = AddBall("rock", {5.0f, 0.0f, 0.0f});
    auto* rockEvents = rock->AddComponent<TriggerRecorder>();
    // The ball and the rock are 0.1 apart with radii adding up to 0.5, so they overlap, but
    // neither is a trigger.
    MoveBall({5.1f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(tubEvents->events.empty());
    EXPECT_TRUE(ballEvents->events.empty());
    EXPECT_TRUE(rockEvents->events.empty());
}

// Destroys whatever enters it.
struct Shredder : eng::Component, eng::ITriggerListener {
    int exits = 0;
    // Destroy raises the exit at once, so OnTriggerExit runs before this call returns.
    void OnTriggerEnter(eng::Collider& other) override { GetScene().Destroy(&other.GetObject()); }
    void OnTriggerExit(eng::Collider&) override { ++exits; }
};

TEST_F(TriggerTest, ListenersMayDestroyWhatEntered) {
    auto* shredder = tub->AddComponent<Shredder>();
    AddBall("a", {0.0f, 0.0f, 0.0f});
    AddBall("b", {0.1f, 0.0f, 0.0f});
    Frame();
    // Both balls overlap in the same frame. The exit of a comes before the entry of b because it
    // is raised inside a's entry, while the world still has b to report.
    EXPECT_EQ(tubEvents->events, (Events{"enter a", "exit a", "enter b", "exit b"}));
    EXPECT_EQ(shredder->exits, 2);
    // The tub's box and the fixture's ball remain; a and b are gone once the frame has ended.
    EXPECT_EQ(world.ColliderCount(), 2u);
    MoveBall({0.0f, 0.0f, 0.0f});
    // Simulate runs without EndFrame here, so the destroyed ball and its recorder can still be
    // read below.
    scene.Simulate(1.0f / 60.0f);
    EXPECT_TRUE(ball->IsDestroyed());
    // Destroyed before its own listeners' turn, the ball hears neither half.
    EXPECT_TRUE(ballEvents->events.empty());
    EXPECT_EQ(shredder->exits, 3);
    scene.EndFrame();
}

}  // namespace
}  // namespace physics_test
