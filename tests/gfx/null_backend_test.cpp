/*
 * Exercises materials, meshes, textures and render targets with no GPU context. Objects can be
 * built and their data set and read back, while calls that need the GPU return false instead of
 * throwing. Faults in the data itself, such as bad indices or a wrong pixel count, are still
 * found. These are plain tests, not GpuTest ones, and what the first expects holds only while no
 * context is live.
 */
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/gfx/gfx_error.h"
#include "engine/gfx/gpu_context.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "tests/gfx/gpu_test.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(NullBackend, MaterialsMeshesAndTexturesNeedNoContext) {
    // A live context would make the false results below meaningless, so the test stops here if
    // there is one.
    ASSERT_FALSE(eng::GpuContext::IsLive());
    TempDir dir;
    // Not even valid GLSL: with no context nothing is compiled yet.
    const auto shader = eng::Shader::Load(dir.Write("later.glsl", "#version 300 es\nnot compiled yet\n"));
    eng::Material material(shader);
    const std::array<std::uint8_t, 4> red{255, 0, 0, 255};
    const auto texture = std::make_shared<eng::Texture>(1, 1, red);
    material.SetColor("_Color", {1.0f, 0.5f, 0.25f, 1.0f});
    material.SetFloat("_Radius", 3.0f);
    material.SetTexture("_MainTex", texture);
    EXPECT_FALSE(material.Bind());
    EXPECT_FALSE(texture->Bind(0));

    eng::Mesh mesh;
    const std::array<glm::vec3, 3> positions{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};
    mesh.SetPositions(positions);
    EXPECT_EQ(mesh.VertexCount(), 3U);
    // The mesh is sound, with three vertices for one triangle, so only the lack of a context makes
    // Draw return false.
    EXPECT_FALSE(mesh.Draw());

    eng::RenderTexture target(4, 4, eng::RenderTextureFormat::Rgba16F);
    EXPECT_FALSE(target.BindTarget());
    // Support is a property of a live context, so without one even plain Rgba8 is reported as
    // unsupported.
    EXPECT_FALSE(eng::RenderTexture::IsSupported(eng::RenderTextureFormat::Rgba8));

    eng::Graphics graphics(GpuTest::ShaderDir());
    EXPECT_FALSE(graphics.Blit(material, target));
    eng::Image pixels;
    EXPECT_FALSE(graphics.ReadPixels(target, pixels));
}

TEST(NullBackend, MaterialCopiesAreIndependentInstances) {
    // Properties are kept by the material itself, so a null shader is enough to set and read them.
    eng::Material shared(nullptr);
    shared.SetColor("_Color", {1, 0, 0, 1});
    shared.SetFloat("_Amount", 0.5f);

    // The copy starts with all of the properties, as _Amount shows below. Later changes to it,
    // whether a new value or a new name, must not reach the source.
    eng::Material instance = shared;
    instance.SetColor("_Color", {0, 0, 1, 1});
    instance.SetFloat("_Extra", 2.0f);

    EXPECT_EQ(shared.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(shared.HasProperty("_Extra"));
    EXPECT_EQ(instance.GetColor("_Color"), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(instance.GetFloat("_Amount"), 0.5f);
}

TEST(NullBackend, PropertiesReadBackByNameAndKind) {
    // A name holds one property of one kind at a time, and the getters never convert between
    // kinds.
    eng::Material material(nullptr);
    material.SetFloat("_Speed", 4.0f);
    material.SetVector("_Offset", {1, 2, 3, 4});
    EXPECT_EQ(material.GetFloat("_Speed"), 4.0f);
    EXPECT_EQ(material.GetVector("_Offset"), glm::vec4(1, 2, 3, 4));
    // Asking for the wrong kind or a missing name gives the neutral value.
    EXPECT_EQ(material.GetFloat("_Offset"), 0.0f);
    EXPECT_EQ(material.GetTexture("_Speed"), nullptr);
    EXPECT_EQ(material.GetVector("_Missing"), glm::vec4(0.0f));
    // Setting another kind under the same name replaces the property.
    material.SetVector("_Speed", {5, 0, 0, 0});
    EXPECT_EQ(material.GetFloat("_Speed"), 0.0f);
    EXPECT_EQ(material.GetVector("_Speed").x, 5.0f);
}

TEST(NullBackend, MeshReportsFaultsBeforeAnyUpload) {
    const std::array<glm::vec3, 3> positions{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};
    const std::array<glm::vec2, 2> twoUvs{{{0, 0}, {1, 0}}};
    const std::array<std::uint32_t, 3> badIndex{0, 1, 3};
    const std::array<std::uint32_t, 2> partial{0, 1};

    eng::Mesh mesh("cloth");
    mesh.SetPositions(positions);
    // An empty string means the mesh can be drawn.
    EXPECT_EQ(mesh.Fault(), "");
    mesh.SetUv0(twoUvs);
    EXPECT_EQ(mesh.Fault(), "2 uv0 for 3 vertices");
    // Dropping the coordinates clears the first fault, so the next message can only be about the
    // indices.
    mesh.SetUv0({});
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    mesh.SetIndices(badIndex);
    EXPECT_EQ(mesh.Fault(), "index 3 is out of range for 3 vertices");
    // Both indices are in range here; the count is at fault, as 2 is not a multiple of 3.
    mesh.SetIndices(partial);
    EXPECT_EQ(mesh.Fault(), "2 indices do not make whole triangles");
}

TEST(NullBackend, TextureRejectsPixelsThatDoNotMatchItsSize) {
    const std::array<std::uint8_t, 8> twoPixels{};
    // A 3x1 texture needs 12 bytes and this array has 8.
    EXPECT_THROW(eng::Texture(3, 1, twoPixels), eng::GfxError);
    EXPECT_THROW(eng::Texture(eng::Image{}), eng::GfxError);
}

}  // namespace
