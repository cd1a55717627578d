/*
 * Checks that a scene singleton is held once per type and per scene, and that a duplicate is
 * removed without being enabled. Registry counts its lifecycle calls, which shows whether an
 * instance ever ran.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/services/scene_singleton.h"

namespace {

class Registry : public dye::SceneSingleton<Registry> {
public:
    int enables = 0;
    int starts = 0;
    int updates = 0;

protected:
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

// Differs from Registry in its template argument, and that alone gives it a separate slot.
class Other : public dye::SceneSingleton<Other> {};

TEST(SceneSingletonTest, DuplicateRemovesItsOwnComponentAndNeverRuns) {
    eng::Scene scene;
    Registry* first = scene.CreateObject("first")->AddComponent<Registry>();
    eng::Object* secondObject = scene.CreateObject("second");
    Registry* second = secondObject->AddComponent<Registry>();
    // Read before the frame runs, because the duplicate is gone afterwards and its pointer must
    // not be followed.
    EXPECT_EQ(second->enables, 0);
    scene.RunFrame(0.1f);

    EXPECT_EQ(Registry::Instance(scene), first);
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(scene.Find("second"), secondObject) << "only the component goes";
    EXPECT_EQ(secondObject->GetComponent<Registry>(), nullptr);
    EXPECT_TRUE(secondObject->Components().empty());
}

TEST(SceneSingletonTest, EachTypeHasItsOwnSlotAndEachSceneItsOwnInstances) {
    eng::Scene scene;
    eng::Object* object = scene.CreateObject("managers");
    Registry* registry = object->AddComponent<Registry>();
    Other* other = object->AddComponent<Other>();
    EXPECT_EQ(Registry::Instance(scene), registry);
    EXPECT_EQ(Other::Instance(scene), other);

    // A second scene alive beside the first sees none of its managers and registers its own.
    eng::Scene next;
    EXPECT_EQ(Registry::Instance(next), nullptr);
    Registry* again = next.CreateObject("again")->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(next), again);
    EXPECT_EQ(again->GetObject().GetComponent<Registry>(), again) << "not taken for a duplicate";
    // Registering in the second scene has not replaced the first scene's instance.
    EXPECT_EQ(Registry::Instance(scene), registry);
}

}  // namespace
