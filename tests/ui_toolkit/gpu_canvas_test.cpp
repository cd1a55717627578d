#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/canvas_renderer.h"
#include "tests/support/canvas_picture_test.h"
#include "tests/ui_toolkit/ui_screen.h"
#include "tests/ui_toolkit/ui_test.h"

namespace {

// Draws the reward screen on llvmpipe into a 540 x 960 target, checks what landed where,
// and leaves the picture in the build folder to be looked at.
using GpuCanvasTest = CanvasPictureTest<UiTest>;

TEST_F(GpuCanvasTest, DrawsSoftPanelsPillButtonsAndReadableText) {
    const auto font = eng::Font::Load(SourceDir() / "assets" / "fonts" / "Quicksand-Bold.ttf");
    UiScreen screen(scene, CanvasObject(), font);
    eng::CanvasRenderer renderer(scene, SourceDir() / "assets" / "shaders");
    Frame();
    ASSERT_TRUE(DrawCanvases(renderer, UiScreen::kBackground));
    EXPECT_LE(renderer.LastDrawCalls(), 12U);
    KeepPicture("ui_toolkit_screen.png", "Canvas");

    // Background untouched in a corner; the panel's face in a quiet spot of it.
    ExpectColor(At(4, 4), UiScreen::kBackground);
    ExpectColor(At(60, 480), UiScreen::kPanel);
    // The soft shadow under the panel (bottom edge at y = 480 + 20 - 275 = 225): darker
    // than the background, and fading out further down.
    const glm::vec4 justBelow = At(270, 220);
    const glm::vec4 further = At(270, 195);
    EXPECT_LT(justBelow.r, UiScreen::kBackground.r - 0.04f);
    EXPECT_GT(justBelow.r, 0.6f);
    EXPECT_GT(further.r, justBelow.r);
    // The panel's rounded corner leaves the background showing in the box's corner.
    ExpectColor(At(41, 774), UiScreen::kBackground, 0.08f);

    // The claim button: green face, white letters with a darker outline.
    ExpectColor(At(140, 365), UiScreen::kGreen, 0.02f);
    int white = 0;
    int outline = 0;
    for (int y = 350; y < 390; ++y) {
        for (int x = 170; x < 370; ++x) {
            const glm::vec4 c = At(x, y);
            if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
            if (c.g < 0.5f && c.r < 0.3f) ++outline;
        }
    }
    EXPECT_GT(white, 300);
    EXPECT_GT(outline, 150);

    // The title: dark ink on the panel, lots of it.
    int ink = 0;
    for (int y = 680; y < 710; ++y) {
        for (int x = 80; x < 460; ++x) ink += At(x, y).r < 0.5f ? 1 : 0;
    }
    EXPECT_GT(ink, 800);

    // The greyed video button is grey: no colour left in its face.
    const glm::vec4 grey = At(120, 290);
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    EXPECT_LT(grey.r, 0.75f);

    // The bar is filled to 65 %: pink at 60 %, the track at 70 %.
    ExpectColor(At(95 + static_cast<int>(350 * 0.6f), 480), UiScreen::kPink, 0.02f);
    ExpectColor(At(95 + static_cast<int>(350 * 0.7f), 480), {0.93f, 0.86f, 0.78f, 1.0f}, 0.02f);

    // The radial timer, filled 70 % clockwise from the top: the upper right is orange,
    // just left of the top (the last 30 %) is the track.
    ExpectColor(At(395 + 15, 290 + 15), UiScreen::kOrange, 0.03f);
    ExpectColor(At(395 - 12, 290 + 18), {0.93f, 0.86f, 0.78f, 1.0f}, 0.03f);
}

}  // namespace
