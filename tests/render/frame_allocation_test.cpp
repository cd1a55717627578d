// Replacing the global allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/gfx/i_render_pass.h"
#include "engine/gfx/texture.h"
#include "engine/platform/app.h"
#include "tests/render/render_scene.h"

// Counts heap allocations while armed, to show that a warm frame allocates nothing.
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

// Under AddressSanitizer, the JIT inside llvmpipe allocates through the sanitizer's own
// operator new and frees through ours. Both draw on the sanitizer's one heap, so only its
// pairing check objects.
extern "C" const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }

namespace {

class IdlePass : public eng::IRenderPass {
public:
    void Render(glm::ivec2) override { ++calls; }
    int calls = 0;
};

TEST(FrameAllocationTest, AnIdleFrameThroughTheWholeLoopAllocatesNothing) {
    render_test::RenderScene scene;
    scene.AddCamera("camera");
    auto lit = std::make_shared<eng::Material>(eng::Shader::Load(render_test::ShaderDir() / "standard.glsl"));
    lit->SetColor("_Color", glm::vec4(1.0f));
    const std::vector<std::uint8_t> texel{200, 100, 240, 255};
    lit->SetTexture("_MainTex", std::make_shared<eng::Texture>(1, 1, texel));
    for (int i = 0; i < 20; ++i) {
        scene.AddQuad("quad", {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 2.0f, 6.0f + i}, 1.0f,
                      lit);
    }
    scene.AddQuad("glass", {0, 0, 4}, 1.0f, scene.Unlit({0.0f, 0.5f, 1.0f, 0.5f}, true), eng::RenderQueue::Transparent)
        ->GetMaterialInstance();

    eng::RunOptions options;
    options.headless = true;
    options.frames = 80;
    eng::App app(options, {32, 48});
    IdlePass pass;
    app.GetRenderer().AddOverlayPass(pass, eng::Renderer::kCanvasPassOrder);
    int frame = 0;
    app.AddCaptureHook([&] {
        if (++frame == 20) counting = true;
    });
    allocations = 0;
    ASSERT_EQ(app.Run(scene.Get()), 0);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(pass.calls, 80);
}

}  // namespace
