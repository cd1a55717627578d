/*
 * Checks Graphics by drawing tiny shaders into small render textures and comparing the pixels that
 * come back. PassShader wraps a line of GLSL in a common frame, a Material holds its uniforms,
 * Blit draws it, and ReadPixels returns the target as floats or as bytes. Expected values follow
 * from where the texel centres fall, which is why the targets are only a few texels wide. The
 * tests share one GL context, so state left behind by one could reach the next.
 */
#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/graphics.h"
#include "engine/gfx/material.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "tests/gfx/gpu_test.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::RenderTextureFormat;

class GraphicsTest : public GpuTest {
protected:
    // Pairs the engine's pass vertex shader with a fragment shader written to the fixture's
    // temporary folder under the given name. The body has to assign color and may use the uniforms
    // declared here.
    std::shared_ptr<eng::Shader> PassShader(const char* name, const std::string& body) {
        return eng::Shader::Load(ShaderDir() / eng::Graphics::kPassVertexShader,
                                 dir_.Write(name,
                                            "#version 300 es\n"
                                            "precision highp float;\n"
                                            "uniform vec4 _Color;\n"
                                            "uniform float _Amount;\n"
                                            "uniform highp sampler2D _MainTex;\n"
                                            "in vec2 uv;\n"
                                            "out vec4 color;\n"
                                            "void main() {\n" +
                                                body + "\n}\n"));
    }

    std::vector<glm::vec4> ReadFloats(eng::RenderTexture& target) {
        std::vector<glm::vec4> pixels;
        // An ASSERT cannot be used in a function that returns a value, so a failed read is
        // recorded and the caller goes on with whatever pixels holds.
        EXPECT_TRUE(GetGraphics().ReadPixels(target, pixels));
        return pixels;
    }

    TempDir dir_;
};

TEST_F(GraphicsTest, FullScreenPassFillsRgba8AndRgba16FTargets) {
    eng::Material fill(PassShader("fill.frag", "color = _Color;"));
    struct Case {
        RenderTextureFormat format;
        glm::vec4 written;
        glm::vec4 read;  // float read-back
        std::array<std::uint8_t, 4> bytes;
    };
    // The expected bytes are the values times 255, clamped and rounded: 0.2, 0.6, 1 and 0.4 give
    // 51, 153, 255 and 102, and 0.125 gives 31.875, so 32.
    const Case cases[] = {
        {RenderTextureFormat::Rgba8, {0.2f, 0.6f, 1.0f, 0.4f}, {0.2f, 0.6f, 1.0f, 0.4f}, {51, 153, 255, 102}},
        // Half floats keep values outside 0..1 (what the dye simulation stores); bytes clamp.
        {RenderTextureFormat::Rgba16F,
         {2.5f, -1.0f, 0.125f, 1000.0f},
         {2.5f, -1.0f, 0.125f, 1000.0f},
         {255, 0, 32, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::ToString(c.format));
        ASSERT_TRUE(eng::RenderTexture::IsSupported(c.format));
        eng::RenderTexture target(5, 3, c.format);
        fill.SetColor("_Color", c.written);
        ASSERT_TRUE(GetGraphics().Blit(fill, target));

        const std::vector<glm::vec4> floats = ReadFloats(target);
        ASSERT_EQ(floats.size(), 15U);
        for (const glm::vec4& pixel : floats) {
            // The tolerance is one step of an 8-bit channel, the finest that Rgba8 can hold.
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(pixel[i], c.read[i], 1.0f / 255.0f);
        }
        eng::Image image;
        ASSERT_TRUE(GetGraphics().ReadPixels(target, image));
        ASSERT_EQ(image.width, 5);
        ASSERT_EQ(image.height, 3);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) EXPECT_EQ(image.pixels[i], c.bytes[i % 4]) << i;
    }
}

TEST_F(GraphicsTest, ReadBackIsTopRowFirstWithUvFromTheLowerLeft) {
    eng::Material gradient(PassShader("uv.frag", "color = vec4(uv, 0.0, 1.0);"));
    eng::RenderTexture target(4, 2, RenderTextureFormat::Rgba16F);
    ASSERT_TRUE(GetGraphics().Blit(gradient, target));
    const std::vector<glm::vec4> pixels = ReadFloats(target);
    ASSERT_EQ(pixels.size(), 8U);
    for (int x = 0; x < 4; ++x) {
        // Texels are sampled at their centres: u is 0.125, 0.375, 0.625 and 0.875 over four
        // columns, and v is 0.25 and 0.75 over two rows.
        const float u = (static_cast<float>(x) + 0.5f) / 4.0f;
        EXPECT_FLOAT_EQ(pixels[static_cast<std::size_t>(x)].x, u);
        EXPECT_FLOAT_EQ(pixels[static_cast<std::size_t>(x)].y, 0.75f);      // top row
        EXPECT_FLOAT_EQ(pixels[static_cast<std::size_t>(4 + x)].y, 0.25f);  // bottom row
    }
}

TEST_F(GraphicsTest, AreaPassesDrawEveryTexelTheAreaMeetsAndNoOther) {
    eng::Material fill(PassShader("area.frag", "color = _Color;"));
    fill.SetColor("_Color", {1, 1, 1, 1});
    struct Case {
        const char* name;
        eng::Rect area;  // texture coordinates of an 8x4 target
        int left, bottom, right, top;  // texels expected drawn, right and top exclusive
    };
    // An area is x, y, width and height; in texels, its lower edges round down, its upper edges
    // round up, and both are cut to the target. Across texel edges, x runs from 0.8 to 3.2 and y
    // from 0.4 to 2.4, so columns 0 to 3 and rows 0 to 2 are drawn. Past the corner, x starts at
    // 7.2 and y ends at 1.2, which leaves column 7 and rows 0 and 1.
    const Case cases[] = {
        {"on texel edges", {0.25f, 0.5f, 0.5f, 0.5f}, 2, 2, 6, 4},
        {"inside one texel", {0.3f, 0.3f, 0.01f, 0.01f}, 2, 1, 3, 2},
        {"across texel edges", {0.1f, 0.1f, 0.3f, 0.5f}, 0, 0, 4, 3},
        {"past the corner", {0.9f, -0.5f, 1.0f, 0.8f}, 7, 0, 8, 2},
        {"wholly outside", {1.5f, 0.2f, 0.3f, 0.3f}, 0, 0, 0, 0},
        {"empty", {0.5f, 0.5f, 0.0f, 0.0f}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each case starts transparent black, so a texel that was not drawn reads
        // 0.
        eng::RenderTexture target(8, 4, RenderTextureFormat::Rgba16F);
        // An area that meets no texel is still a success: Blit returns true and draws nothing.
        ASSERT_TRUE(GetGraphics().Blit(fill, target, c.area));
        const std::vector<glm::vec4> pixels = ReadFloats(target);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= c.left && x < c.right && y >= c.bottom && y < c.top;
                // Here y counts from the bottom while the rows come top first: texel (2, 1) is at
                // (3 - 1) * 8 + 2 = 18.
                EXPECT_EQ(pixels[static_cast<std::size_t>((3 - y) * 8 + x)].r, inside ? 1.0f : 0.0f)
                    << "texel " << x << ", " << y;
            }
        }
    }
    // What an area pass leaves enabled must not clip the next whole pass.
    eng::RenderTexture target(8, 4, RenderTextureFormat::Rgba16F);
    ASSERT_TRUE(GetGraphics().Blit(fill, target, {0.0f, 0.0f, 0.1f, 0.1f}));
    ASSERT_TRUE(GetGraphics().Blit(fill, target));
    for (const glm::vec4& pixel : ReadFloats(target)) EXPECT_EQ(pixel.r, 1.0f);
}

TEST_F(GraphicsTest, CopiesTexturesAndRenderTexturesExactly) {
    eng::Image image;
    image.width = 3;
    image.height = 2;
    // The alphas below 255 would expose a copy that blends or multiplies by alpha.
    image.pixels = {255, 0,  0,  255, 0,   255, 0,  255, 0, 0, 255, 255,  //
                    10,  20, 30, 40,  200, 100, 50, 25,  1, 2, 3,   4};
    auto texture = std::make_shared<eng::Texture>(image);
    texture->SetFilter(eng::FilterMode::Point);

    // The detour through half floats loses nothing: they keep 11 significant bits, so each byte
    // value rounds back to itself.
    eng::RenderTexture wide(3, 2, RenderTextureFormat::Rgba16F);
    eng::RenderTexture copy(3, 2, RenderTextureFormat::Rgba8);
    ASSERT_TRUE(GetGraphics().Blit(*texture, wide));
    ASSERT_TRUE(GetGraphics().Blit(wide, copy));

    eng::Image back;
    ASSERT_TRUE(GetGraphics().ReadPixels(copy, back));
    EXPECT_EQ(back.pixels, image.pixels);
}

// A texture goes up in strips of rows: a tall one, whose rows do not fill the last strip, lands
// whole and the right way up, first and after its pixels change.
TEST_F(GraphicsTest, TallTexturesUploadWholeAndUprightAfterEveryChange) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 600;
    const auto pattern = [](int salt) {
        eng::Image image{kWidth, kHeight, std::vector<std::uint8_t>(static_cast<std::size_t>(kWidth) * kHeight * 4U)};
        for (int row = 0; row < kHeight; ++row) {
            for (int column = 0; column < kWidth; ++column) {
                const auto at = (static_cast<std::size_t>(row) * kWidth + column) * 4U;
                // The row number takes two channels because 600 does not fit in a byte: row 300 is
                // stored as 44 and 1. A strip that lands in the wrong place thus shows up.
                image.pixels[at] = static_cast<std::uint8_t>(row);
                image.pixels[at + 1] = static_cast<std::uint8_t>(row >> 8);
                image.pixels[at + 2] = static_cast<std::uint8_t>(column + salt);
                image.pixels[at + 3] = 255;
            }
        }
        return image;
    };
    auto texture = std::make_shared<eng::Texture>(pattern(0));
    texture->SetFilter(eng::FilterMode::Point);
    eng::RenderTexture copy(kWidth, kHeight, RenderTextureFormat::Rgba8);
    // The first round checks the pixels given to the constructor, the second the same texture
    // after SetPixels.
    for (const int salt : {0, 100}) {
        const eng::Image expected = pattern(salt);
        if (salt != 0) texture->SetPixels(expected.pixels);
        ASSERT_TRUE(GetGraphics().Blit(*texture, copy));
        eng::Image back;
        ASSERT_TRUE(GetGraphics().ReadPixels(copy, back));
        EXPECT_EQ(back.pixels, expected.pixels) << "salt " << salt;
    }
}

TEST_F(GraphicsTest, ScaledCopyFiltersWithTheSourceSettings) {
    eng::Image image;
    image.width = 2;
    image.height = 1;
    image.pixels = {0, 0, 0, 255, 255, 255, 255, 255};
    auto texture = std::make_shared<eng::Texture>(image);
    eng::RenderTexture target(4, 1);
    eng::Image back;

    texture->SetFilter(eng::FilterMode::Point);
    ASSERT_TRUE(GetGraphics().Blit(*texture, target));
    ASSERT_TRUE(GetGraphics().ReadPixels(target, back));
    // Bytes 4 and 8 are the red of the second and third target pixels, sampled at u = 0.375 and
    // 0.625, on either side of the border between the two source texels.
    EXPECT_EQ(back.pixels[4], 0);
    EXPECT_EQ(back.pixels[8], 255);

    texture->SetFilter(eng::FilterMode::Bilinear);
    ASSERT_TRUE(GetGraphics().Blit(*texture, target));
    ASSERT_TRUE(GetGraphics().ReadPixels(target, back));
    // The source centres lie at 0.25 and 0.75, so u = 0.375 is (0.375 - 0.25) / 0.5 = a quarter of
    // the way: 63.75. The next pixel, at three quarters, gives 191.25.
    EXPECT_NEAR(back.pixels[4], 64, 1);  // a quarter of the way from black to white
    EXPECT_NEAR(back.pixels[8], 191, 1);
}

TEST_F(GraphicsTest, WrapModesDecideWhatLiesBeyondTheEdge) {
    eng::Image image;
    image.width = 2;
    image.height = 1;
    image.pixels = {0, 0, 0, 255, 255, 255, 255, 255};
    auto texture = std::make_shared<eng::Texture>(image);
    texture->SetFilter(eng::FilterMode::Point);
    // Doubling u samples at 0.25, 0.75, 1.25 and 1.75, so the last two pixels lie beyond the edge.
    // Clamp keeps the white edge texel for both, Repeat reads 0.25 and 0.75 again, and Mirror
    // reads 0.75 and then 0.25.
    eng::Material twice(PassShader("twice.frag", "color = texture(_MainTex, vec2(uv.x * 2.0, 0.5));"));
    twice.SetTexture("_MainTex", texture);
    eng::RenderTexture target(4, 1);

    struct Case {
        eng::WrapMode wrap;
        std::array<std::uint8_t, 4> red;  // of each target pixel
    };
    const Case cases[] = {
        {eng::WrapMode::Clamp, {0, 255, 255, 255}},
        {eng::WrapMode::Repeat, {0, 255, 0, 255}},
        {eng::WrapMode::Mirror, {0, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        // The material was given the texture before this change, so the new wrap mode has to take
        // effect without another SetTexture.
        texture->SetWrap(c.wrap);
        ASSERT_TRUE(GetGraphics().Blit(twice, target));
        eng::Image back;
        ASSERT_TRUE(GetGraphics().ReadPixels(target, back));
        for (std::size_t x = 0; x < 4; ++x)
            EXPECT_EQ(back.pixels[x * 4], c.red[x]) << static_cast<int>(c.wrap) << " " << x;
    }
}

TEST_F(GraphicsTest, UnsetUniformsReadZeroAndUnsetSamplersWhite) {
    eng::Material mix(PassShader("mix.frag", "color = _Color + _Amount * texture(_MainTex, uv);"));
    eng::RenderTexture target(2, 2, RenderTextureFormat::Rgba16F);
    // Reads the first pixel; any other would do, since each pass here fills the target with one
    // colour.
    const auto centre = [&] { return ReadFloats(target)[0]; };

    eng::Material red = mix;
    red.SetColor("_Color", {1, 0, 0, 1});
    ASSERT_TRUE(GetGraphics().Blit(red, target));
    EXPECT_EQ(centre(), glm::vec4(1, 0, 0, 1));

    // Another instance of the same program must not inherit red's colour.
    ASSERT_TRUE(GetGraphics().Blit(mix, target));
    EXPECT_EQ(centre(), glm::vec4(0, 0, 0, 0));

    eng::Material white = mix;
    white.SetFloat("_Amount", 1.0f);
    ASSERT_TRUE(GetGraphics().Blit(white, target));
    // The unset colour adds zero and the unset sampler reads white, so 0 + 1 * 1 is left in each
    // channel.
    EXPECT_EQ(centre(), glm::vec4(1, 1, 1, 1));

    const std::array<std::uint8_t, 4> blue{0, 0, 255, 255};
    eng::Material textured = white;
    textured.SetTexture("_MainTex", std::make_shared<eng::Texture>(1, 1, blue));
    ASSERT_TRUE(GetGraphics().Blit(textured, target));
    EXPECT_EQ(centre(), glm::vec4(0, 0, 1, 1));
    // Setting a texture on the copy must not reach the material it was copied from.
    EXPECT_EQ(white.GetTexture("_MainTex"), nullptr);
}

TEST_F(GraphicsTest, AdditivePassesAccumulateAndClearResets) {
    eng::Material add(PassShader("add.frag", "color = _Color;"));
    add.SetBlend(eng::BlendMode::Additive);
    add.SetColor("_Color", {0.25f, 0.5f, 0.0f, 0.0f});
    eng::RenderTexture target(2, 2, RenderTextureFormat::Rgba16F);

    ASSERT_TRUE(GetGraphics().Clear(target, {1, 0, 0, 1}));
    ASSERT_TRUE(GetGraphics().Blit(add, target));
    ASSERT_TRUE(GetGraphics().Blit(add, target));
    // Two passes over the cleared colour: red 1 + 2 * 0.25 = 1.5, green 2 * 0.5 = 1, alpha still
    // 1. The half-float target is needed to hold a red above 1.
    EXPECT_EQ(ReadFloats(target)[3], glm::vec4(1.5f, 1.0f, 0.0f, 1.0f));

    ASSERT_TRUE(GetGraphics().Clear(target, {0, 0, 0, 0}));
    EXPECT_EQ(ReadFloats(target)[3], glm::vec4(0.0f));
}

TEST_F(GraphicsTest, PassesLeaveTheCallersFramebufferAndViewport) {
    eng::RenderTexture outer(8, 8);
    eng::RenderTexture inner(2, 2);
    eng::Material fill(PassShader("plain.frag", "color = _Color;"));
    ASSERT_TRUE(outer.BindTarget());
    // A viewport that fits neither target, so one merely reset to a target's full size would be
    // noticed.
    glViewport(1, 2, 3, 4);
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);

    // Both the pass and the read-back run before the check, as either could leave its own
    // framebuffer bound.
    ASSERT_TRUE(GetGraphics().Blit(fill, inner));
    eng::Image image;
    ASSERT_TRUE(GetGraphics().ReadPixels(inner, image));

    GLint after = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &after);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_EQ(after, framebuffer);
    EXPECT_EQ(viewport, (std::array<GLint, 4>{1, 2, 3, 4}));
    // Goes back to the default framebuffer before outer is destroyed, so that later tests in this
    // context do not start with its binding.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(GraphicsTest, NewRenderTexturesStartTransparentBlack) {
    eng::RenderTexture target(3, 3, RenderTextureFormat::Rgba16F, true);
    // Nothing has been drawn or cleared, so these values come from creation alone; the area pass
    // test relies on them.
    for (const glm::vec4& pixel : ReadFloats(target)) EXPECT_EQ(pixel, glm::vec4(0.0f));
}

}  // namespace
