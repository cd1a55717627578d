/*
 * Checks the single-channel half-float target on a real context: it must keep values outside 0..1,
 * drop the other channels and round to half precision. Values are put in by a shader or a clear,
 * then read back through a copy into Rgba16F, and in the first test also straight from the target.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/gpu_context.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/material.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/shader.h"
#include "tests/gfx/gpu_test.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::RenderTextureFormat;

// Adds nothing to GpuTest; it only gives these tests their own suite name.
class RenderTextureTest : public GpuTest {};

TEST_F(RenderTextureTest, SingleChannelHalfFloatKeepsScalarsOutsideTheUnitRange) {
    EXPECT_FALSE(eng::GpuContext::RendererName().empty()) << "quality tiers are chosen by it";
    ASSERT_TRUE(eng::RenderTexture::IsSupported(RenderTextureFormat::R16F));
    EXPECT_EQ(eng::ToString(RenderTextureFormat::R16F), "R16F");
    TempDir dir;
    // Left half -2.5, right half 1000: what a pressure field holds. Green, blue and alpha are dropped.
    eng::Material fill(eng::Shader::Load(ShaderDir() / eng::Graphics::kPassVertexShader,
                                         dir.Write("fill.frag",
                                                   "#version 300 es\n"
                                                   "precision highp float;\n"
                                                   "in vec2 uv;\n"
                                                   "out vec4 color;\n"
                                                   "void main() { color = vec4(uv.x < 0.5 ? -2.5 : 1000.0, 7.0, 7.0, 7.0); }\n")));
    // Pixel centres are at uv.x 0.125, 0.375, 0.625 and 0.875, so columns 0 and 1 get -2.5 and
    // columns 2 and 3 get 1000.
    eng::RenderTexture scalar(4, 2, RenderTextureFormat::R16F);
    ASSERT_TRUE(GetGraphics().Blit(fill, scalar));

    // Sampled, it reads (r, 0, 0, 1); a copy into four channels makes it readable.
    eng::RenderTexture wide(4, 2, RenderTextureFormat::Rgba16F);
    ASSERT_TRUE(GetGraphics().Blit(scalar, wide));
    std::vector<glm::vec4> pixels;
    ASSERT_TRUE(GetGraphics().ReadPixels(wide, pixels));
    ASSERT_EQ(pixels.size(), 8U);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Both numbers fit half precision exactly, so they are compared without a tolerance. The
        // 7.0 written to the other channels must not appear.
        const float expected = i % 4 < 2 ? -2.5f : 1000.0f;
        EXPECT_EQ(pixels[i], glm::vec4(expected, 0.0f, 0.0f, 1.0f)) << i;
    }

    // Read straight from the scalar target, the same values come back in red.
    std::vector<glm::vec4> direct;
    ASSERT_TRUE(GetGraphics().ReadPixels(scalar, direct));
    ASSERT_EQ(direct.size(), 8U);
    // Only red is compared, as the other channels of a direct read are left open here.
    for (std::size_t i = 0; i < direct.size(); ++i) EXPECT_EQ(direct[i].x, i % 4 < 2 ? -2.5f : 1000.0f) << i;
}

TEST_F(RenderTextureTest, SingleChannelHalfFloatRoundsToHalfPrecision) {
    eng::RenderTexture scalar(1, 1, RenderTextureFormat::R16F);
    eng::RenderTexture wide(1, 1, RenderTextureFormat::Rgba16F);
    // A third has no exact binary form, so storing it has to round.
    ASSERT_TRUE(GetGraphics().Clear(scalar, glm::vec4(1.0f / 3.0f, 0.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(GetGraphics().Blit(scalar, wide));
    std::vector<glm::vec4> pixels;
    ASSERT_TRUE(GetGraphics().ReadPixels(wide, pixels));
    // 11 significant bits: 1/3 comes back as 0.333252.
    EXPECT_NEAR(pixels[0].x, 1.0f / 3.0f, 1.0f / 4096.0f);
    // Half floats between 0.25 and 0.5 are 1/4096 apart, which is the tolerance above. An exact
    // match would mean that the target kept full 32-bit precision.
    EXPECT_NE(pixels[0].x, 1.0f / 3.0f);
}

}  // namespace
