/*
 * Drags, flicks and positions scroll views through simulated pointer input and checks where the
 * content ends up. The first fixture holds a vertical list and the second a horizontal strip
 * filled by a layout group. In both, the content is anchored at its starting edge, so its anchored
 * position reads directly as the distance scrolled. Tests about gliding or springing back run
 * frames after the release until the motion has played out.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/ui_toolkit/ui_test.h"

namespace {

using eng::RectTransform;
using eng::ScrollMovement;
using eng::ScrollRect;

// A vertical list: a 600 x 800 viewport in the middle of the screen (screen x 120..420,
// y 280..680) showing the top of a tall content rectangle.
class ScrollRectTest : public UiTest {
protected:
    // 2000 units of content in an 800-unit viewport leave 1200 hidden, the scroll range used
    // throughout these tests.
    void SetUp() override { Build(2000.0f); }

    // May be called again for another height. It only replaces the pointers, so a caller has to
    // remove the earlier viewport first.
    void Build(float contentHeight) {
        viewport = MakeImage("viewport", CanvasObject(), {600.0f, 800.0f})->GetObject().GetComponent<RectTransform>();
        viewport->GetObject().AddComponent<eng::RectMask>();
        content = RectTransform::Create(scene, "content", &viewport->GetObject());
        // Anchored and pivoted at the top centre: y is 0 at the top of the list and grows as the
        // content moves up.
        content->AnchorMin = content->AnchorMax = content->Pivot = {0.5f, 1.0f};
        content->SizeDelta = {600.0f, contentHeight};
        scroll = viewport->GetObject().AddComponent<ScrollRect>();
        scroll->Content = content;
        scroll->Horizontal = false;
    }

    // Moves in equal steps and leaves the pointer down, so a test can look at the state during the
    // drag and call Up when it wants the release. Fewer steps over the same distance mean a faster
    // drag.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }

    float ContentY() const { return content->AnchoredPosition.y; }

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    scroll->Inertia = false;
    Drag({270.0f, 400.0f}, {270.0f, 450.0f}, 1);
    // 50 screen pixels are 100 canvas units; the horizontal axis is off.
    EXPECT_FLOAT_EQ(ContentY(), 100.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition.x, 0.0f);
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_TRUE(events->PointerCapturedByUI());
    Up({270.0f, 450.0f});
    EXPECT_FALSE(scroll->IsDragging());
    // Normalized 1 is the top and 0 the bottom, so 100 of 1200 units scrolled reads about 0.917.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 100.0f / 1200.0f, 1e-5f);
}

TEST_F(ScrollRectTest, SmallMovesStayBelowTheDragThreshold) {
    Drag({270.0f, 400.0f}, {270.0f, 405.0f}, 1);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    scroll->Movement = ScrollMovement::Clamped;
    // Pulls down while already at the top, where clamping allows no movement.
    Drag({270.0f, 400.0f}, {270.0f, 300.0f}, 4);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    // 600 pixels are 1200 units, the whole hidden part. The speed left at release then pushes
    // against the end for the frames below.
    Drag({270.0f, 300.0f}, {270.0f, 900.0f}, 4);
    Up({270.0f, 900.0f});
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FLOAT_EQ(ContentY(), 1200.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanThePullAndSpringsBack) {
    scroll->Movement = ScrollMovement::Elastic;
    Drag({270.0f, 500.0f}, {270.0f, 400.0f}, 5);
    // Pulled 200 units past the top, it follows only part of the way.
    EXPECT_LT(ContentY(), -20.0f);
    EXPECT_GT(ContentY(), -200.0f);
    const float stretched = ContentY();
    Drag({270.0f, 400.0f}, {270.0f, 300.0f}, 5);
    EXPECT_LT(ContentY(), stretched);
    // A second pull of 200 units must add less than 90 % of its length, so the stretch still
    // resists when it starts from an already stretched position.
    EXPECT_GT(ContentY() - stretched, -200.0f * 0.9f);
    Up({270.0f, 300.0f});
    int frames = 0;
    // Capped at 120 frames, so content that never settles fails the check below instead of hanging
    // the test.
    for (; frames < 120 && std::abs(ContentY()) > 0.5f; ++frames) Frame();
    // About Elasticity (0.1 s) to settle.
    EXPECT_LT(frames, 40);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsByTheDecelerationRate) {
    viewport->GetObject().SetActive(false);
    scene.Destroy(&viewport->GetObject());
    // Lets the destruction take effect before a new list is built in the same place.
    Frame();
    // The default range of 1200 units would end the glide early; this one is long enough for the
    // speed to fall by deceleration alone.
    Build(20000.0f);
    Drag({270.0f, 300.0f}, {270.0f, 500.0f}, 10);
    Up({270.0f, 500.0f});
    const float released = scroll->Velocity().y;
    // 20 pixels a frame is 40 units a frame, 2400 units a second; the estimate lags.
    EXPECT_GT(released, 1500.0f);
    EXPECT_LT(released, 2400.0f);
    const float atRelease = ContentY();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_GT(ContentY(), atRelease + 500.0f);
    // One second of frames leaves DecelerationRate of the speed.
    EXPECT_NEAR(scroll->Velocity().y / released, scroll->DecelerationRate, 0.01f);
    // The speed must reach exactly zero within ten seconds, not just keep shrinking.
    for (int i = 0; i < 600 && scroll->Velocity().y != 0.0f; ++i) Frame();
    EXPECT_EQ(scroll->Velocity().y, 0.0f);

    // Without inertia the same flick must leave the content where it was released.
    scroll->Inertia = false;
    Drag({270.0f, 300.0f}, {270.0f, 500.0f}, 10);
    Up({270.0f, 500.0f});
    const float stopped = ContentY();
    Frame();
    EXPECT_EQ(ContentY(), stopped);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsOverTheHiddenPart) {
    struct Case {
        float normalized;
        // The expected offset is (1 - normalized) x 1200, so 0.25 gives 900.
        float contentY;
    };
    const Case cases[] = {{1.0f, 0.0f}, {0.0f, 1200.0f}, {0.5f, 600.0f}, {0.25f, 900.0f}};
    std::vector<glm::vec2> reported;
    scroll->OnValueChanged.AddListener([&](glm::vec2 value) { reported.push_back(value); });
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(ContentY(), c.contentY, 1e-3f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    EXPECT_EQ(reported.size(), 3U);  // the first set did not move anything
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewportDoesNotScroll) {
    // Shorter than the 800-unit viewport, so nothing is hidden and each normalized position has to
    // mean the top.
    content->SizeDelta.y = 500.0f;
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    Drag({270.0f, 400.0f}, {270.0f, 600.0f}, 4);
    Up({270.0f, 600.0f});
    for (int i = 0; i < 60; ++i) Frame();
    // The drag may stretch the content for a while, but it has to be back within a second.
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

class ScrollCentreTest : public UiTest {
protected:
    // A 600-unit strip of ten 150-unit buttons, 10 apart: content 1590 wide.
    void SetUp() override {
        RectTransform* strip =
            MakeImage("strip", CanvasObject(), {600.0f, 200.0f})->GetObject().GetComponent<RectTransform>();
        content = RectTransform::Create(scene, "items", &strip->GetObject());
        // Anchored and pivoted at the left edge: x is 0 at the start and goes negative as the
        // strip scrolls.
        content->AnchorMin = content->AnchorMax = content->Pivot = {0.0f, 0.5f};
        content->SizeDelta = {0.0f, 200.0f};
        auto* row = content->GetObject().AddComponent<eng::HorizontalLayoutGroup>();
        row->Spacing = 10.0f;
        // Supplies the width that SizeDelta leaves at zero: 10 x 150 + 9 x 10 = 1590.
        row->FitContent = true;
        for (int i = 0; i < 10; ++i) items.push_back(MakeRect("item", content->GetObject(), {150.0f, 150.0f}));
        scroll = strip->GetObject().AddComponent<ScrollRect>();
        scroll->Content = content;
        scroll->Vertical = false;
        // Tests read the content's width and the items' positions before any frame runs, so the
        // layout has to be done here.
        eng::LayoutRebuilder::Rebuild(canvas->GetRectTransform());
    }

    RectTransform* content = nullptr;
    std::vector<RectTransform*> items;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollCentreTest, CentringPutsTheChildMidViewWithinTheContentsRange) {
    ASSERT_FLOAT_EQ(content->Size().x, 1590.0f);
    struct Case {
        int item;
        ScrollMovement movement;
        float x;
    };
    // Item i has its centre at 160 x i + 75, and the offset wanted is 300 minus that. Item 9 asks
    // for 300 - 1515 = -1215, but the content may only go to 600 - 1590 = -990; unrestricted
    // movement skips that limit.
    const Case cases[] = {
        {5, ScrollMovement::Elastic, -575.0f},  // centre 875 to the view's 300
        {0, ScrollMovement::Elastic, 0.0f},     // would leave a gap on the left
        {9, ScrollMovement::Clamped, -990.0f},  // the far end, content flush right
        {9, ScrollMovement::Unrestricted, -1215.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        scroll->Movement = c.movement;
        // Starts each case away from its target, so a call that did nothing would fail.
        content->AnchoredPosition.x = -300.0f;
        scroll->CentreOn(*items[static_cast<std::size_t>(c.item)]);
        EXPECT_NEAR(content->AnchoredPosition.x, c.x, 1e-3f);
        EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 0.0f);
    }
}

TEST_F(ScrollCentreTest, ScrollToCentreTweensThereAndStopsAGlide) {
    Down({270.0f, 480.0f});
    Move({200.0f, 480.0f});
    Move({120.0f, 480.0f});
    Up({120.0f, 480.0f});
    // The glide has to exist first, or the check that it stops would prove nothing.
    ASSERT_NE(scroll->Velocity().x, 0.0f);
    const auto tween = scroll->ScrollToCentre(*items[5], 0.4f);
    // The speed is dropped when the tween starts, not when it ends, so the two never move the
    // content together.
    EXPECT_EQ(scroll->Velocity().x, 0.0f);
    // Half a second of frames, enough for the 0.4-second tween to finish.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_NEAR(content->AnchoredPosition.x, -575.0f, 1e-2f);
}

}  // namespace
