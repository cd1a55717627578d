/*
 * Checks the order of component hooks, deferred destruction, weak references, the object hierarchy
 * and per-scene services. Recorder components write their hooks through one shared journal
 * pointer, which the lifecycle fixture aims at its own log for the length of a test. The tests
 * then step a scene and compare the log or the objects that are left. Destruction is marked at
 * once but completed at the end of a frame, so the checks are placed on either side of that point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace {

using eng::Component;
using eng::Object;
using eng::Scene;

// Note follows this pointer without a null check, so a Recorder may exist only while a
// LifecycleTest is running.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal->push_back(label_ + "." + hook); }
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    // Scenes local to a test body are gone before this runs, so hooks fired by their destruction
    // still find the log.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    {
        Scene scene;
        Object* object = scene.CreateObject("a");
        object->AddComponent<Recorder>("a");
        EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
        scene.RunFrame(0.1f);
        // Deactivating first brings out OnDisable, so the later Destroy adds OnDestroy alone and
        // no second OnDisable.
        object->SetActive(false);
        scene.Destroy(object);
        scene.RunFrame(0.1f);
    }
    // The scene itself is gone by now as well, which shows that tearing it down repeats no hook.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, BuildScopeAwakensTheWholeTreeAfterItIsBuilt) {
    Scene scene;
    struct Finder : Component {
        // The value -1 means that Awake has not run; 0 would mean that it ran before the child was
        // added.
        int childrenSeenInAwake = -1;
        void Awake() override { childrenSeenInAwake = static_cast<int>(GetObject().Children().size()); }
    };
    Finder* finder = nullptr;
    {
        Scene::BuildScope scope(scene);
        Object* root = scene.CreateObject("root");
        finder = root->AddComponent<Finder>();
        scene.CreateObject("child", root)->AddComponent<Recorder>("child");
        EXPECT_EQ(finder->childrenSeenInAwake, -1);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(finder->childrenSeenInAwake, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakensOnFirstActivationOnly) {
    Scene scene;
    Object* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    // The child is active itself but its parent is not, so adding a component wakes nothing until
    // the parent is switched on.
    Object* child = scene.CreateObject("child", parent);
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartWaitsForEnable) {
    Scene scene;
    auto* recorder = scene.CreateObject("a")->AddComponent<Recorder>("a");
    // AddComponent has already run Awake and OnEnable, but Start is still due and is held until
    // the component is enabled again.
    recorder->SetEnabled(false);
    scene.RunFrame(0.1f);
    EXPECT_EQ(recorder->updates, 0);
    recorder->SetEnabled(true);
    scene.RunFrame(0.1f);
    EXPECT_EQ(recorder->updates, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Start"), 1);
}

TEST_F(LifecycleTest, DestructionDuringTheWalkIsDeferredAndCreationJoinsNextFrame) {
    Scene scene;
    struct Spawner : Component {
        Object* victim = nullptr;
        Recorder* spawned = nullptr;
        void Update() override {
            // Without this check the next frame would destroy the victim again and spawn a second
            // recorder.
            if (spawned) return;
            GetScene().Destroy(victim);
            spawned = GetScene().CreateObject("spawned")->AddComponent<Recorder>("s");
        }
    };
    // The test needs the spawner to be updated before the victim; otherwise the victim would
    // already have counted an update of its own.
    auto* spawner = scene.CreateObject("spawner")->AddComponent<Spawner>();
    Object* victim = scene.CreateObject("victim");
    auto* victimRecorder = victim->AddComponent<Recorder>("v");
    spawner->victim = victim;
    eng::Ref<Recorder> victimRef(victimRecorder);

    // Simulate leaves out the end of the frame, so the doomed victim can still be read here. After
    // EndFrame its raw pointers must not be used, and the Ref is asked instead.
    scene.Simulate(0.1f);
    EXPECT_EQ(victimRecorder->updates, 0) << "a component doomed this frame is not updated";
    EXPECT_EQ(spawner->spawned->updates, 0) << "a component created this frame waits for its Start";
    EXPECT_TRUE(victimRef) << "destruction takes effect at the end of the frame";
    scene.EndFrame();
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(scene.Find("victim"), nullptr);
    scene.RunFrame(0.1f);
    EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST(RefTest, ReusedSlotDoesNotResolveToTheNewOccupant) {
    Scene scene;
    Object* first = scene.CreateObject("first");
    eng::Ref<Object> ref(first);
    scene.Destroy(first);
    // The frame completes the destruction, so the first object's slot is free before the second
    // object is made.
    scene.RunFrame(0.0f);
    Object* second = scene.CreateObject("second");
    EXPECT_FALSE(ref);
    EXPECT_EQ(eng::Ref<Object>(second).Get(), second);
    EXPECT_FALSE(eng::Ref<Object>());
}

TEST(RefTest, DestroyingAComponentLeavesItsObject) {
    Scene scene;
    Object* object = scene.CreateObject("o");
    struct Marker : Component {};
    auto* marker = object->AddComponent<Marker>();
    eng::Ref<Marker> ref(marker);
    scene.Destroy(marker);
    // The component can no longer be found on its object right after Destroy, even before the
    // frame that finishes the job.
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    scene.RunFrame(0.0f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("o"), object);
    EXPECT_TRUE(object->Components().empty());
}

TEST(HierarchyTest, ComponentsInChildrenArePreOrderAndSkipInactive) {
    Scene scene;
    struct Tagged : Component {
        explicit Tagged(int id) : id(id) {}
        int id;
    };
    Object* root = scene.CreateObject("root");
    Object* a = scene.CreateObject("a", root);
    Object* a1 = scene.CreateObject("a1", a);
    Object* b = scene.CreateObject("b", root);
    a->AddComponent<Tagged>(1);
    a1->AddComponent<Tagged>(2);
    b->AddComponent<Tagged>(3);
    b->SetActive(false);

    std::vector<Tagged*> active;
    root->GetComponentsInChildren(active);
    // The parent's 1 comes before its child's 2, and b is left out because it is inactive. Passing
    // true below brings it back in.
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->id, 1);
    EXPECT_EQ(active[1]->id, 2);

    std::vector<Tagged*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 3u);
}

TEST(HierarchyTest, ReparentingKeepsWorldOrLocalPlacement) {
    Scene scene;
    Object* parent = scene.CreateObject("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    Object* kept = scene.CreateObject("kept");
    kept->GetTransform().SetLocalPosition({1, 2, 3});
    // To stay at world x 1 under a parent at 10 with scale 2, the local x has to become (1 - 10) /
    // 2 = -4.5 and the local scale 0.5.
    kept->SetParent(parent, true);
    EXPECT_NEAR(kept->GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(kept->GetTransform().LossyScale().x, 1.0f, 1e-5f);

    Object* local = scene.CreateObject("local");
    local->GetTransform().SetLocalPosition({1, 2, 3});
    local->SetParent(parent, false);
    // The local position is kept, so the parent now scales and shifts it: 10 + 2 * 1 = 12 for x
    // and 0 + 2 * 2 = 4 for y.
    EXPECT_NEAR(local->GetTransform().Position().x, 12.0f, 1e-5f);
    EXPECT_NEAR(local->GetTransform().Position().y, 4.0f, 1e-5f);
}

}  // namespace

namespace {

// The service is built from the scene that asks for it, and that scene then calls its frame hook.
struct Stepper : eng::SceneService {
    explicit Stepper(eng::Scene&) {}
    int steps = 0;
    void AfterLateUpdate() override { ++steps; }
};

TEST(SceneServiceTest, OneInstancePerSceneSteppedEachFrame) {
    eng::Scene scene;
    Stepper& stepper = scene.Service<Stepper>();
    EXPECT_EQ(&stepper, &scene.Service<Stepper>());
    scene.RunFrame(0.1f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(stepper.steps, 2);
    eng::Scene other;
    // Both scenes are alive here, so the differing addresses really mean two instances.
    EXPECT_NE(&other.Service<Stepper>(), &stepper);
}

}  // namespace
