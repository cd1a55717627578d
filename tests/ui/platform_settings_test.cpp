/*
 * Checks three small components that change a setting or hide their object as they come to life.
 * They act at different moments, so the tests look at the state right after creation, after the
 * first frame, or both.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/ui/disable_multitouch.h"
#include "game/ui/enabled_only_in_editor.h"
#include "game/ui/target_fps.h"

namespace {

TEST(PlatformSettingsTest, TargetFpsIsAskedForWhenTheSceneStarts) {
    eng::Scene scene;
    scene.GetSystem().SetTargetFrameRate(30);
    {
        eng::Scene::BuildScope scope(scene);
        scene.CreateObject("settings")->AddComponent<dye::TargetFPS>()->Target = 120;
    }
    // Leaving the build scope does not apply the target yet; the old rate of 30 holds until the
    // first frame runs.
    EXPECT_EQ(scene.GetSystem().TargetFrameRate(), 30);
    scene.RunFrame(0.1f);
    EXPECT_EQ(scene.GetSystem().TargetFrameRate(), 120);
}

TEST(PlatformSettingsTest, MultitouchIsSwitchedOffAtCreation) {
    eng::Scene scene;
    ASSERT_TRUE(scene.GetInput().MultiTouchEnabled());
    scene.CreateObject("input")->AddComponent<dye::DisableMultitouch>();
    EXPECT_FALSE(scene.GetInput().MultiTouchEnabled());
}

TEST(PlatformSettingsTest, EditorOnlyObjectHidesItselfAndItsChildren) {
    struct Counter : eng::Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    eng::Scene scene;
    Counter* counter = nullptr;
    eng::Object* tools = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        tools = scene.CreateObject("debug tools");
        tools->AddComponent<dye::EnabledOnlyInEditor>();
        counter = scene.CreateObject("button", tools)->AddComponent<Counter>();
    }
    scene.RunFrame(0.1f);
    EXPECT_FALSE(tools->ActiveSelf());
    // Zero shows that the parent was switched off before the child's first Update, not just by the
    // end of the frame.
    EXPECT_EQ(counter->updates, 0);
}

}  // namespace
