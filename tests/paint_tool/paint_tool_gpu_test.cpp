#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/gfx/graphics.h"
#include "engine/gfx/image.h"
#include "engine/platform/window.h"
#include "tests/paint_tool/paint_tool_scene.h"
#include "tests/support/headless_gpu.h"
#include "tests/support/source_dir.h"

namespace paint_tool_test {
namespace {

// The colour of the painted texture at a texture coordinate (origin lower-left).
glm::vec4 TexelAt(const eng::Image& image, glm::vec2 uv) {
    const int x = std::min(image.width - 1, static_cast<int>(uv.x * static_cast<float>(image.width)));
    const int y = std::min(image.height - 1, static_cast<int>(uv.y * static_cast<float>(image.height)));
    return PixelColor(image, x, y);
}

// One drop through the real tool on llvmpipe: the dye texture is tinted where the ray crossed
// the cloth, and stays white far away from it.
TEST(PaintToolGpuTest, ADropTintsTheDyeTextureAtTheHitsTextureCoordinate) {
    eng::Window::Options options;
    options.width = 32;
    options.height = 32;
    options.headless = true;
    eng::Window window(options);
    auto graphics = std::make_shared<eng::Graphics>(dye::testing::SourceDir() / "assets" / "shaders");

    PaintToolScene s("half_fold", graphics);
    ASSERT_NE(s.tool->GetFluidTexture(), nullptr);
    const glm::vec4 blue(0.1f, 0.2f, 0.9f, 1.0f);
    s.tool->SetColor(blue);
    const std::optional<glm::vec2> table = s.PointOnShirt();
    const std::vector<eng::RaycastHit> layers = s.Walk(*table);
    ASSERT_FALSE(layers.empty());

    const eng::Image before = s.tool->GetPaintedTexture();
    ASSERT_TRUE(before.IsValid());
    ExpectColor(TexelAt(before, layers[0].textureCoord), glm::vec4(1.0f));

    s.Down(s.PointerFor(*table));
    while (s.drops == 0 && s.scene.GetTime().TimeSinceStart() < 5.0) s.Frame();
    ASSERT_EQ(s.drops, 1);
    const eng::Image after = s.tool->GetPaintedTexture();
    ASSERT_EQ(after.width, s.simulation->TextureSize);
    for (const eng::RaycastHit& layer : layers) {
        const glm::vec4 dyed = TexelAt(after, layer.textureCoord);
        EXPECT_LT(dyed.r, 0.6f);
        EXPECT_GT(dyed.b, dyed.r + 0.2f) << "tinted towards the dye";
    }
    EXPECT_EQ(after.pixels[3], 255) << "the painting is opaque";
    // Far across the texture the cloth is still white.
    const glm::vec2 far(layers[0].textureCoord.x < 0.5f ? 0.95f : 0.05f, layers[0].textureCoord.y < 0.5f ? 0.95f : 0.05f);
    ExpectColor(TexelAt(after, far), glm::vec4(1.0f));
}

}  // namespace
}  // namespace paint_tool_test
