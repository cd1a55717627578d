/*
 * Renders a settled screen through the real canvas renderer and checks that further frames neither
 * allocate memory nor upload data. The scene combines the shared sample screen with a masked,
 * laid-out scroll list, so idle layout and scrolling are covered too.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/ui_toolkit/ui_screen.h"
#include "tests/ui_toolkit/ui_test.h"
#include "tests/support/counting_allocator.h"


namespace {

class IdleFrameAllocationTest : public UiTest {};

TEST_F(IdleFrameAllocationTest, AWarmIdleScreenAllocatesNothing) {
    eng::Window::Options options;
    options.width = 540;
    options.height = 960;
    options.headless = true;
    eng::Window window(options);

    const auto font = eng::Font::Load(SourceDir() / "assets" / "fonts" / "Quicksand-Bold.ttf");
    UiScreen screen(scene, CanvasObject(), font);
    // A scroll list at rest beside it, laid out by a fitting column.
    eng::UiImage* viewport = MakeImage("list", CanvasObject(), {300.0f, 500.0f}, {-380.0f, -700.0f});
    viewport->GetObject().AddComponent<eng::RectMask>();
    eng::RectTransform* content = MakeRect("rows", viewport->GetObject(), {300.0f, 10.0f});
    content->AnchorMin = content->AnchorMax = content->Pivot = {0.5f, 1.0f};
    auto* column = content->GetObject().AddComponent<eng::VerticalLayoutGroup>();
    column->FitContent = true;
    column->Spacing = 10.0f;
    // Eight rows of 90 with gaps of 10 make 790 units, more than the 500-unit viewport, so the
    // list really can scroll.
    for (int i = 0; i < 8; ++i) MakeImage("row", content->GetObject(), {280.0f, 90.0f})->Color = UiScreen::kPink;
    auto* scroll = viewport->GetObject().AddComponent<eng::ScrollRect>();
    scroll->Content = content;
    scroll->Horizontal = false;

    eng::CanvasRenderer renderer(scene, SourceDir() / "assets" / "shaders");
    // Rendering has to fall between simulating and ending the frame, so the two halves are called
    // separately here.
    const auto frame = [&] {
        scene.Simulate(kDt);
        renderer.Render(window.DrawableSize());
        scene.EndFrame();
    };
    // First-time work such as layout and buffer growth happens in these frames, outside the count.
    for (int i = 0; i < 10; ++i) frame();
    // Guards against an empty pass: if nothing were drawn, zero allocations would prove nothing.
    ASSERT_GT(renderer.LastDrawCalls(), 0U);

    long counted = 0;
    {
        // Lives only around the measured frames; its count is copied out before any test assertion
        // can allocate.
        dye::testing::AllocationCounter counter;
        for (int i = 0; i < 120; ++i) frame();
        counted = counter.Count();
    }
    EXPECT_EQ(counted, 0);
    // Nothing moved, so nothing went up to the GPU again.
    EXPECT_EQ(renderer.LastUploadBytes(), 0U);
}

}  // namespace
