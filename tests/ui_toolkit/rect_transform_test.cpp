/*
 * Checks how anchors, pivot, size and offsets turn into screen rectangles, and how scale, rotation
 * and the safe area alter them. Most tests read the rectangle straight after setting fields,
 * without a layout pass, since it is derived from the live values. One test runs the canvas layout
 * explicitly to see positions reach the transforms. Inputs are canvas units and screen results are
 * pixels, at two units to a pixel.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_fitter.h"
#include "tests/ui_toolkit/ui_test.h"

namespace {

using eng::RectTransform;

class RectTransformTest : public UiTest {};

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectRect(const eng::Rect& actual, const eng::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleOnScreen) {
    // Canvas: 1080 x 1920 units on 540 x 960 pixels.
    struct Case {
        const char* name;
        // Anchors are fractions of the parent's size, measured from its lower-left corner.
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
        glm::vec2 pivot;
        glm::vec2 anchoredPosition;
        // Added to the span between the anchors: with equal anchors it is the size itself, and
        // with stretched ones a negative value is an inset.
        glm::vec2 sizeDelta;
        eng::Rect screen;
    };
    // In the bottom bar, the anchors span 1080 units and -40 leaves 1040, or 520 pixels. The
    // bottom-centre pivot at x 540, y 30 puts the left edge at 20 units, which gives x 10 and y 15
    // on screen.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f}, {220, 455, 100, 50}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, -200.0f}, {200.0f, 100.0f}, {270, 355, 100, 50}},
        {"lower-left corner",
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {20.0f, 40.0f},
         {200.0f, 100.0f},
         {10, 20, 100, 50}},
        {"pivot top-right",
         {1.0f, 1.0f},
         {1.0f, 1.0f},
         {1.0f, 1.0f},
         {0.0f, 0.0f},
         {200.0f, 100.0f},
         {440, 910, 100, 50}},
        {"bottom bar", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {-40.0f, 200.0f}, {10, 15, 520, 100}},
        {"full", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0, 0, 540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = RectTransform::Create(scene, c.name, &CanvasObject());
        rect->AnchorMin = c.anchorMin;
        rect->AnchorMax = c.anchorMax;
        rect->Pivot = c.pivot;
        rect->AnchoredPosition = c.anchoredPosition;
        rect->SizeDelta = c.sizeDelta;
        ExpectRect(rect->ScreenRect(), c.screen);
        EXPECT_TRUE(rect->Contains(c.screen.Center()));
        // A quarter pixel to either side of the corner keeps rounding on the exact edge out of the
        // result.
        EXPECT_TRUE(rect->Contains(c.screen.Min() + glm::vec2(0.25f)));
        EXPECT_FALSE(rect->Contains(c.screen.Min() - glm::vec2(0.25f)));
        EXPECT_FALSE(rect->Contains(c.screen.Max() + glm::vec2(0.25f)));
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentsSize) {
    RectTransform* panel = MakeRect("panel", CanvasObject(), {800.0f, 600.0f}, {0.0f, 200.0f});
    RectTransform* header = RectTransform::Create(scene, "header", &panel->GetObject());
    header->AnchorMin = {0.0f, 1.0f};
    header->AnchorMax = {1.0f, 1.0f};
    header->Pivot = {0.5f, 1.0f};
    header->SizeDelta = {-40.0f, 120.0f};
    header->AnchoredPosition = {0.0f, -20.0f};
    // The width is the panel's 800 less 40. The top edge sits 20 below the panel's 1460, so the
    // header spans y 1320..1440, or 660..720 in pixels.
    EXPECT_EQ(header->Size(), glm::vec2(760.0f, 120.0f));
    // Panel spans x 140..940, y 860..1460 in canvas units from the lower-left.
    ExpectRect(header->ScreenRect(), {80.0f, 660.0f, 380.0f, 60.0f});

    // The live values count, not the last layout: resizing the panel moves the header.
    panel->SizeDelta.x = 400.0f;
    EXPECT_EQ(header->Size(), glm::vec2(360.0f, 120.0f));
    // The panel now spans x 340..740, and the header, inset 20 on each side, spans 360..720, so
    // both its position and its width change.
    ExpectRect(header->ScreenRect(), {180.0f, 660.0f, 180.0f, 60.0f});
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    RectTransform* rect = RectTransform::Create(scene, "stretched", &CanvasObject());
    rect->Stretch();
    // An off-centre pivot makes the offsets depend on the correct split between position and size;
    // a centred one could hide a mistake.
    rect->Pivot = {0.3f, 0.8f};
    rect->SetOffsetMin({50.0f, 100.0f});
    rect->SetOffsetMax({-150.0f, -20.0f});
    ExpectVec(rect->OffsetMin(), {50.0f, 100.0f});
    ExpectVec(rect->OffsetMax(), {-150.0f, -20.0f});
    ExpectVec(rect->Size(), {1080.0f - 200.0f, 1920.0f - 120.0f});
    ExpectRect(rect->ScreenRect(), {25.0f, 50.0f, 440.0f, 900.0f});

    // Moving the left edge leaves the right one where it was.
    rect->SetOffsetMin({250.0f, 100.0f});
    // The right edge stays at 465 pixels: 25 + 440 before, 125 + 340 now.
    ExpectRect(rect->ScreenRect(), {125.0f, 50.0f, 340.0f, 900.0f});
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheTransformApplyAroundThePivot) {
    RectTransform* rect = MakeRect("badge", CanvasObject(), {200.0f, 200.0f});
    rect->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // 200 units are 100 pixels, doubled to 200 around the pivot at (270, 480).
    ExpectRect(rect->ScreenRect(), {170.0f, 380.0f, 200.0f, 200.0f});

    rect->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    // A diamond now: its bounding box grows, the box's corner is outside the shape.
    const eng::Rect bounds = rect->ScreenRect();
    EXPECT_NEAR(bounds.width, 100.0f * std::sqrt(2.0f), 1e-3f);
    // The diamond reaches 70.7 pixels from its centre along each axis, so 69 straight up is
    // inside. At (45, 45) the distances add up to 90, beyond its sloping side though within the
    // bounding box.
    EXPECT_TRUE(rect->Contains({270.0f, 480.0f + 69.0f}));
    EXPECT_FALSE(rect->Contains({270.0f + 45.0f, 480.0f + 45.0f}));

    const glm::vec2 local(30.0f, -20.0f);
    // Done while the rectangle is still rotated, so the inverse has to undo more than an offset
    // and a scale.
    const glm::vec2 back = rect->ScreenToLocalPoint(rect->LocalToScreenPoint(local));
    EXPECT_NEAR(back.x, local.x, 1e-3f);
    EXPECT_NEAR(back.y, local.y, 1e-3f);
}

TEST_F(RectTransformTest, CanvasLayoutWritesPositionsIntoTransforms) {
    RectTransform* rect = MakeRect("card", CanvasObject(), {200.0f, 100.0f}, {100.0f, -300.0f});
    // Runs the layout by hand with the screen size, because this test reads the transform and not
    // the rectangle.
    canvas->UpdateLayout({540.0f, 960.0f});
    const glm::vec3 world = rect->GetTransform().Position();
    EXPECT_NEAR(world.x, 270.0f + 50.0f, 1e-3f);
    EXPECT_NEAR(world.y, 480.0f - 150.0f, 1e-3f);
}

TEST_F(RectTransformTest, SafeAreaFitterCoversTheSafeArea) {
    scene.GetInput().SetSafeArea({0.0f, 20.0f, 540.0f, 880.0f});
    RectTransform* rect = RectTransform::Create(scene, "safe", &CanvasObject());
    rect->GetObject().AddComponent<eng::SafeAreaFitter>();
    // No frame runs between adding the fitter and this check, so the fit must already be in place.
    ExpectRect(rect->ScreenRect(), {0.0f, 20.0f, 540.0f, 880.0f});
}

}  // namespace
