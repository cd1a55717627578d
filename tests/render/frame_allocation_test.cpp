/*
 * Runs the whole application loop over a scene that does not change and checks that settled frames
 * make no allocations. The scene mixes twenty lit quads, one blended quad and an overlay pass, so
 * the opaque, transparent and overlay paths are all exercised.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/gfx/i_render_pass.h"
#include "engine/gfx/texture.h"
#include "engine/platform/app.h"
#include "tests/render/render_scene.h"
#include "tests/support/counting_allocator.h"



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
    std::optional<dye::testing::AllocationCounter> counter;
    app.AddCaptureHook([&] {
        // The first frames may allocate while things settle. Counting starts in the capture hook
        // of frame 20, so frames 21 to 80 are covered in full.
        if (++frame == 20) counter.emplace();
    });
    ASSERT_EQ(app.Run(scene.Get()), 0);
    // A count of -1 marks a counter that never started, so the test cannot pass without measuring.
    const long counted = counter ? counter->Count() : -1;
    counter.reset();
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(pass.calls, 80);
}

}  // namespace
