/*
 * Checks a looping scale tween that swells an object from scale 1 to MaxScale and back, stops on
 * deactivation, restarts on activation and dies with its object. Tests step the scene in
 * quarter-second frames and compare the scale with values worked out from the easing curve.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "game/ui/breathe.h"

namespace {

bool Near(glm::vec3 a, float b) { return glm::all(glm::epsilonEqual(a, glm::vec3(b), 1e-4f)); }

class BreatheTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = scene.CreateObject("button");
        // Differs from 1, so the reset to scale 1 on activation can be seen.
        object->GetTransform().SetLocalScale(glm::vec3(0.5f));
        {
            // Set the fields before the first activation, as the scene builder does.
            eng::Scene::BuildScope scope(scene);
            breathe = object->AddComponent<dye::Breathe>();
            breathe->MaxScale = glm::vec3(2.0f);
            breathe->Duration = 1.0f;
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(0.25f);
    }
    glm::vec3 Scale() const { return object->GetTransform().LocalScale(); }

    eng::Scene scene;
    eng::Object* object = nullptr;
    dye::Breathe* breathe = nullptr;
};

TEST_F(BreatheTest, SwellsOutAndRelaxesInForever) {
    EXPECT_TRUE(Near(Scale(), 1.0f)) << "activation starts from scale 1";
    Frames(2);
    // Halfway through the one-second rise, quadratic ease-out gives 1 - 0.5 * 0.5 = 0.75 of the
    // way from 1 to 2.
    EXPECT_TRUE(Near(Scale(), 1.75f)) << "ease-out on the way up";
    Frames(2);
    EXPECT_TRUE(Near(Scale(), 2.0f));
    Frames(2);
    EXPECT_TRUE(Near(Scale(), 1.75f)) << "ease-in on the way down";
    Frames(2);
    EXPECT_TRUE(Near(Scale(), 1.0f));
    Frames(10);
    // Ten frames are 2.5 seconds: one full two-second cycle plus half a rise.
    EXPECT_TRUE(Near(Scale(), 1.75f)) << "still looping";
}

TEST_F(BreatheTest, DeactivationStopsTheLoopWhereItIsAndActivationRestartsIt) {
    Frames(2);
    object->SetActive(false);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0u);
    Frames(3);
    EXPECT_TRUE(Near(Scale(), 1.75f));
    object->SetActive(true);
    // The restart resets the scale inside SetActive, before another frame runs.
    EXPECT_TRUE(Near(Scale(), 1.0f));
    Frames(4);
    EXPECT_TRUE(Near(Scale(), 2.0f));
    EXPECT_EQ(scene.Tweens().ActiveCount(), 1u);
}

TEST_F(BreatheTest, DestroyingTheObjectKillsTheLoop) {
    Frames(1);
    scene.Destroy(object);
    Frames(1);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0u);
}

}  // namespace
