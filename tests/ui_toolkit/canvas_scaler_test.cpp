#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "tests/ui_toolkit/ui_test.h"

namespace {

class CanvasScalerTest : public UiTest {
protected:
    eng::CanvasScaler& Scaler() { return *CanvasObject().GetComponent<eng::CanvasScaler>(); }

    // The canvas size in units on a screen of that size.
    glm::vec2 CanvasSize(glm::vec2 screen) {
        canvas->UpdateLayout(screen);
        return canvas->GetRectTransform().Size();
    }
};

TEST_F(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float factor;
    };
    const Case cases[] = {
        {{1080.0f, 1920.0f}, 0.0f, 1.0f},
        {{540.0f, 960.0f}, 1.0f, 0.5f},
        {{2160.0f, 1920.0f}, 0.0f, 2.0f},
        {{2160.0f, 1920.0f}, 1.0f, 1.0f},
        // Halfway between twice as wide and as tall: the geometric mean.
        {{2160.0f, 1920.0f}, 0.5f, std::sqrt(2.0f)},
        {{1080.0f, 3840.0f}, 0.5f, std::sqrt(2.0f)},
        // Out-of-range matches are clamped.
        {{2160.0f, 1920.0f}, 3.0f, 1.0f},
        // No screen yet: one pixel per unit rather than zero or infinity.
        {{0.0f, 0.0f}, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        Scaler().MatchWidthOrHeight = c.match;
        EXPECT_NEAR(Scaler().ScaleFactorFor(c.screen), c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(CanvasScalerTest, TallScreensMatchWidthAndOthersHeightAroundNineBySixteen) {
    // The game's rule: match width (0) below an aspect of 0.5625, height (1) from it on.
    // Below 9:16 matching height would cut the 1080-unit layout at the sides; from 9:16
    // on, matching height keeps all 1920 units and at least 1080 across.
    struct Case {
        float aspect;
        float match;
    };
    const Case cases[] = {{0.45f, 0.0f}, {0.5624f, 0.0f}, {0.5625f, 1.0f}, {0.75f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        const glm::vec2 screen(2000.0f * c.aspect, 2000.0f);
        Scaler().MatchWidthOrHeight = c.match;
        const glm::vec2 size = CanvasSize(screen);
        EXPECT_GE(size.x, 1080.0f - 1e-2f);
        EXPECT_GE(size.y, 1920.0f - 1e-2f);
        EXPECT_NEAR(c.match == 0.0f ? size.x : size.y, c.match == 0.0f ? 1080.0f : 1920.0f, 1e-2f);

        // The other rule would lose part of the reference layout on this screen.
        Scaler().MatchWidthOrHeight = 1.0f - c.match;
        const glm::vec2 other = CanvasSize(screen);
        if (c.aspect != 0.5625f) {
            EXPECT_TRUE(other.x < 1080.0f - 1e-2f || other.y < 1920.0f - 1e-2f);
        }
    }
    // At exactly 9:16 both rules agree, so the switch there makes no jump.
    const glm::vec2 nineBySixteen(1125.0f, 2000.0f);
    Scaler().MatchWidthOrHeight = 0.0f;
    const float widthFactor = Scaler().ScaleFactorFor(nineBySixteen);
    Scaler().MatchWidthOrHeight = 1.0f;
    EXPECT_NEAR(Scaler().ScaleFactorFor(nineBySixteen), widthFactor, 1e-5f);
}

TEST_F(CanvasScalerTest, RootCanvasCoversTheScreenAndMapsUnitsToPixels) {
    const glm::vec2 size = CanvasSize({720.0f, 1600.0f});
    EXPECT_NEAR(size.x, 1080.0f, 1e-2f);
    EXPECT_NEAR(size.y, 2400.0f, 1e-2f);
    EXPECT_NEAR(canvas->ScaleFactor(), 720.0f / 1080.0f, 1e-5f);
    const eng::Rect screen = canvas->GetRectTransform().ScreenRect();
    EXPECT_NEAR(screen.x, 0.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 0.0f, 1e-2f);
    EXPECT_NEAR(screen.width, 720.0f, 1e-2f);
    EXPECT_NEAR(screen.height, 1600.0f, 1e-2f);
}

}  // namespace
