/*
 * Draws small meshes into a 4x4 target and judges them by the pixels read back, the bytes uploaded
 * and the lines logged. The fixture's material passes positions and vertex colours straight
 * through, so a pixel tells which geometry and which colour stream reached the GPU. Render runs
 * the whole path of clear, bind, draw and read back, and Pixel picks one result out of it.
 */
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/shader.h"
#include "tests/gfx/gpu_test.h"
#include "tests/support/temp_dir.h"

namespace {

// The members are destroyed in reverse order, so the target and the material go before the
// directory that held the shader file.
class MeshTest : public GpuTest {
protected:
    void SetUp() override {
        // Both stages come from one file: VERTEX selects the first half and #else is the fragment
        // stage. Colours are read from attribute location 3, and positions are already clip
        // coordinates.
        material_ =
            std::make_unique<eng::Material>(eng::Shader::Load(dir_.Write("vertex_color.glsl",
                                                                         "#version 300 es\n"
                                                                         "precision highp float;\n"
                                                                         "#ifdef VERTEX\n"
                                                                         "layout(location = 0) in vec3 position;\n"
                                                                         "layout(location = 3) in vec4 colour;\n"
                                                                         "out vec4 tint;\n"
                                                                         "void main() {\n"
                                                                         "    tint = colour;\n"
                                                                         "    gl_Position = vec4(position, 1.0);\n"
                                                                         "}\n"
                                                                         "#else\n"
                                                                         "in vec4 tint;\n"
                                                                         "out vec4 color;\n"
                                                                         "void main() { color = tint; }\n"
                                                                         "#endif\n")));
        // With depth test and culling off, neither depth nor winding can hide a triangle, so
        // coverage alone decides each pixel.
        material_->SetDepthTest(false);
        material_->SetCull(eng::CullMode::Off);
    }

    // Draws the mesh into a cleared 4x4 target and returns its pixels, top row first.
    eng::Image Render(eng::Mesh& mesh, bool expectDrawn = true) {
        // Clearing to zero makes every uncovered pixel read 0, 0, 0, 0. Draw takes neither target
        // nor material, so both must be bound before it. The checks are EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(GetGraphics().Clear(target_, {0, 0, 0, 0}));
        EXPECT_TRUE(target_.BindTarget());
        EXPECT_TRUE(material_->Bind());
        EXPECT_EQ(mesh.Draw(), expectDrawn);
        eng::Image image;
        EXPECT_TRUE(GetGraphics().ReadPixels(target_, image));
        return image;
    }

    // Rows are packed with four bytes per pixel: in a 4x4 image (1, 2) starts at byte (2 * 4 + 1)
    // * 4 = 36. The coordinates must lie inside the image, as nothing checks them.
    static std::array<std::uint8_t, 4> Pixel(const eng::Image& image, int x, int y) {
        const auto at = static_cast<std::size_t>((y * image.width + x) * 4);
        return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
    }

    TempDir dir_;
    std::unique_ptr<eng::Material> material_;
    // Four pixels span clip space from -1 to 1, so each is 0.5 wide and the left half is columns 0
    // and 1.
    eng::RenderTexture target_{4, 4};
};

// A quad over the left half of clip space.
const std::array<glm::vec3, 4> kLeftHalf{{{-1, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0}}};
// Two triangles that share the diagonal from corner 0 to corner 2.
const std::array<std::uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};

TEST_F(MeshTest, DrawsAndReuploadsOnlyTheStreamThatChanged) {
    const std::array<glm::vec4, 4> red{{{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}}};
    const std::array<glm::vec4, 4> green{{{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}}};
    eng::Mesh mesh("quad");
    mesh.SetPositions(kLeftHalf);
    mesh.SetColors(red);
    mesh.SetIndices(kQuad);

    eng::Image image = Render(mesh);
    // The first draw uploads every stream that was set: 48 bytes of positions, 64 of colours and
    // 24 of indices, 136 in all.
    EXPECT_EQ(mesh.LastUploadBytes(), sizeof kLeftHalf + sizeof red + sizeof kQuad);
    EXPECT_EQ(Pixel(image, 0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(image, 3, 3), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));

    mesh.SetColors(green);
    image = Render(mesh);
    EXPECT_EQ(mesh.LastUploadBytes(), sizeof green);
    EXPECT_EQ(Pixel(image, 1, 2), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));

    // Nothing was set since the last draw, so no bytes move, yet the buffers must still hold the
    // green quad.
    image = Render(mesh);
    EXPECT_EQ(mesh.LastUploadBytes(), 0U);
    EXPECT_EQ(Pixel(image, 1, 2), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
}

TEST_F(MeshTest, GrowingAndDroppingStreamsKeepsDrawingRight) {
    eng::Mesh mesh;
    // Without indices the vertices are taken in order as one triangle. The centre of pixel (0, 3)
    // is (-0.75, -0.75), inside it; that of (0, 0) is (-0.75, 0.75), above it.
    const std::array<glm::vec3, 3> lowerLeft{{{-1, -1, 0}, {0, -1, 0}, {-1, 0, 0}}};
    mesh.SetPositions(lowerLeft);
    // No colours: the constant default is white.
    eng::Image image = Render(mesh);
    EXPECT_EQ(Pixel(image, 0, 3), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(image, 0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));

    // More vertices than the buffer held, and indices where there were none.
    const std::array<glm::vec4, 4> blue{{{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}};
    mesh.SetPositions(kLeftHalf);
    mesh.SetColors(blue);
    mesh.SetIndices(kQuad);
    image = Render(mesh);
    // This pixel's centre, (-0.25, 0.75), lies in triangle 0, 2, 3, so it is covered only if the
    // fourth vertex and the new indices arrived.
    EXPECT_EQ(Pixel(image, 1, 0), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));

    // An empty span drops the stream, and the colour must fall back to white instead of the blue
    // left from before.
    mesh.SetColors({});
    image = Render(mesh);
    EXPECT_EQ(Pixel(image, 1, 0), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}

TEST_F(MeshTest, FaultyMeshDrawsNothingAndIsReportedOnce) {
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    const std::array<std::uint32_t, 3> outOfRange{0, 1, 9};
    eng::Mesh mesh("torn");
    mesh.SetPositions(kLeftHalf);
    mesh.SetIndices(outOfRange);
    Render(mesh, false);
    Render(mesh, false);
    // Echo goes back on before the ASSERT, which leaves the test at once on failure and would
    // otherwise keep it off for later tests.
    eng::Log::SetEcho(true);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_EQ(log.Lines()[0].text, "Mesh \"torn\" cannot be drawn: index 9 is out of range for 4 vertices");

    // The fault is not permanent: valid indices make the same mesh drawable again.
    mesh.SetIndices(kQuad);
    Render(mesh, true);
}

}  // namespace
