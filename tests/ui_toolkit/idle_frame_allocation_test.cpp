// Replacing the global allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/ui_toolkit/ui_screen.h"
#include "tests/ui_toolkit/ui_test.h"

// Counts heap allocations while armed.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
    for (int i = 0; i < 8; ++i) MakeImage("row", content->GetObject(), {280.0f, 90.0f})->Color = UiScreen::kPink;
    auto* scroll = viewport->GetObject().AddComponent<eng::ScrollRect>();
    scroll->Content = content;
    scroll->Horizontal = false;

    eng::CanvasRenderer renderer(scene, SourceDir() / "assets" / "shaders");
    const auto frame = [&] {
        scene.Simulate(kDt);
        renderer.Render(window.DrawableSize());
        scene.EndFrame();
    };
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_GT(renderer.LastDrawCalls(), 0U);

    allocations = 0;
    counting = true;
    for (int i = 0; i < 120; ++i) frame();
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    // Nothing moved, so nothing went up to the GPU again.
    EXPECT_EQ(renderer.LastUploadBytes(), 0U);
}

}  // namespace
