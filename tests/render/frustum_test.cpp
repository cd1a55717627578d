#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/gfx/frustum.h"

namespace {

// A camera at the origin looking down -z (the usual right-handed view), 90 degrees each way.
const eng::Frustum kView(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 50.0f));

TEST(FrustumTest, BoxesAreKeptUnlessWhollyOutsideAPlane) {
    const glm::vec3 unit(0.5f);
    struct Case {
        const char* what;
        glm::vec3 at;
        bool kept;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, -10}, true},
        {"behind the camera", {0, 0, 10}, false},
        {"nearer than the near clip", {0, 0, -0.4f}, false},
        {"beyond the far clip", {0, 0, -51}, false},
        {"just across the far clip", {0, 0, -50.4f}, true},
        {"past the right edge", {12, 0, -10}, false},
        {"reaching in across the right edge", {10.4f, 0, -10}, true},
        {"above the top edge", {0, 12, -10}, false},
        {"reaching down across the top edge", {0, 10.4f, -10}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kView.Overlaps(-unit, unit, glm::translate(glm::mat4(1.0f), c.at)), c.kept) << c.what;
    }
}

TEST(FrustumTest, TheModelMatrixPlacesScalesAndTurnsTheBox) {
    // Off to the right when small, but scaled up it reaches into view.
    const glm::mat4 right = glm::translate(glm::mat4(1.0f), {13, 0, -10});
    EXPECT_FALSE(kView.Overlaps(glm::vec3(-0.5f), glm::vec3(0.5f), right));
    EXPECT_TRUE(kView.Overlaps(glm::vec3(-0.5f), glm::vec3(0.5f), glm::scale(right, glm::vec3(8.0f))));
    // A long thin upright box beside the view, laid on its side, reaches into it.
    const glm::vec3 rodMin(-0.1f, -6.0f, -0.1f);
    const glm::vec3 rodMax(0.1f, 6.0f, 0.1f);
    EXPECT_FALSE(kView.Overlaps(rodMin, rodMax, right));
    EXPECT_TRUE(kView.Overlaps(rodMin, rodMax, glm::rotate(right, glm::radians(90.0f), {0, 0, 1})));
    // Boxes whose local bounds sit away from their origin are judged where they are.
    EXPECT_TRUE(kView.Overlaps(glm::vec3(-13.5f, -0.5f, -0.5f), glm::vec3(-12.5f, 0.5f, 0.5f), right));
}

}  // namespace
