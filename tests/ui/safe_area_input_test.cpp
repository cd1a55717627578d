/*
 * Feeds pointer events into a scene's input and checks that presses and releases count only inside
 * the safe area and, when the caller asks for it, only away from UI. The fixture sets the safe
 * area first and each test then creates the component, because the component keeps the area it
 * finds at creation.
 */
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/ui/safe_area_input.h"

namespace {

using dye::SafeAreaInput;

class SafeAreaInputTest : public ::testing::Test {
protected:
    // A notch takes the top 60 pixels, rounded corners 20 at the bottom.
    void SetUp() override { scene.GetInput().SetSafeArea({0.0f, 20.0f, 540.0f, 880.0f}); }

    SafeAreaInput* Create() { return scene.CreateObject("safe area")->AddComponent<SafeAreaInput>(); }

    eng::Scene scene;
    eng::Input& input = scene.GetInput();
};

TEST_F(SafeAreaInputTest, PressesCountOnlyInsideTheSafeArea) {
    SafeAreaInput* safe = Create();
    struct Case {
        glm::vec2 position;
        bool counts;
    };
    // The area spans x from 0 to 540 and y from 20 to 20 + 880 = 900. Its lower bounds are inside
    // and its upper bounds outside, so y = 20 counts and y = 900 does not.
    const Case cases[] = {
        {{270.0f, 450.0f}, true},  {{0.0f, 20.0f}, true},     {{539.0f, 899.0f}, true},
        {{270.0f, 930.0f}, false}, {{270.0f, 19.0f}, false},  {{540.0f, 450.0f}, false},
        {{270.0f, 900.0f}, false}, {{-1.0f, 450.0f}, false},
    };
    for (const Case& c : cases) {
        input.BeginFrame();
        input.PointerDown(c.position);
        EXPECT_EQ(safe->MouseDown(false), c.counts) << c.position.x << "," << c.position.y;
        EXPECT_FALSE(safe->MouseUp(false));
        // Starts a new frame so that the press is no longer reported when the release is checked.
        input.BeginFrame();
        input.PointerUp(c.position);
        EXPECT_EQ(safe->MouseUp(false), c.counts) << c.position.x << "," << c.position.y;
        EXPECT_FALSE(safe->MouseDown(false));
    }
}

TEST_F(SafeAreaInputTest, OverUiTestAppliesOnlyWhenAskedFor) {
    SafeAreaInput* safe = Create();
    input.PointerDown({100.0f, 100.0f});
    EXPECT_TRUE(safe->MouseDown(true)) << "by default nothing is over UI";

    // Stays -1 unless the test function is called, since the pointer pressed here has id 0.
    int askedFor = -1;
    safe->SetPointerOverUiTest([&](int pointerId) {
        askedFor = pointerId;
        return true;
    });
    EXPECT_TRUE(safe->MouseDown(false));
    EXPECT_EQ(askedFor, -1);
    EXPECT_FALSE(safe->MouseDown(true));
    EXPECT_EQ(askedFor, 0);

    safe->SetPointerOverUiTest([](int) { return false; });
    EXPECT_TRUE(safe->MouseDown(true));
}

TEST_F(SafeAreaInputTest, KeepsTheSafeAreaItWasCreatedWithAndReportsThePointer) {
    SafeAreaInput* safe = Create();
    // The new area leaves out (300, 500), so a press that still counts proves that the old one is
    // in use.
    input.SetSafeArea({0.0f, 0.0f, 10.0f, 10.0f});
    input.PointerDown({300.0f, 500.0f});
    EXPECT_TRUE(safe->MouseDown(false));
    EXPECT_EQ(safe->MousePosition(), glm::vec3(300.0f, 500.0f, 0.0f));
}

}  // namespace
