#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/gfx/gfx_error.h"
#include "engine/gfx/shader.h"
#include "tests/gfx/gpu_test.h"
#include "tests/support/temp_dir.h"

namespace {

using ::testing::HasSubstr;

class ShaderTest : public GpuTest {
protected:
    // The message Load throws, or "" when it builds.
    static std::string LoadError(const std::filesystem::path& vertex, const std::filesystem::path& fragment) {
        try {
            eng::Shader::Load(vertex, fragment);
        } catch (const eng::GfxError& error) {
            return error.what();
        }
        return {};
    }
    static std::string LoadError(const std::filesystem::path& file) {
        try {
            eng::Shader::Load(file);
        } catch (const eng::GfxError& error) {
            return error.what();
        }
        return {};
    }

    TempDir dir_;
};

constexpr const char* kGoodVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec3 position;\n"
    "void main() { gl_Position = vec4(position, 1.0); }\n";

TEST_F(ShaderTest, CompileErrorsNameTheFileAndLine) {
    const auto vertex = dir_.Write("good.vert", kGoodVertex);
    const auto broken = dir_.Write("broken.frag",
                                   "#version 300 es\n"
                                   "precision mediump float;\n"
                                   "out vec4 color;\n"
                                   "void main() {\n"
                                   "    color = undeclaredThing;\n"
                                   "}\n");
    const std::string message = LoadError(vertex, broken);
    EXPECT_THAT(message, HasSubstr("fragment"));
    EXPECT_THAT(message, HasSubstr(broken.string() + ":5: "));
    EXPECT_THAT(message, HasSubstr("undeclaredThing"));
}

TEST_F(ShaderTest, OneFileWithBothStagesKeepsItsOwnLineNumbers) {
    const std::string head =
        "#version 300 es\n"                         // 1
        "precision mediump float;\n"                // 2
        "#ifdef VERTEX\n"                           // 3
        "layout(location = 0) in vec3 position;\n"  // 4
        "void main() {\n";                          // 5
    const std::string fragment =
        "}\n"                // 7
        "#endif\n"           // 8
        "#ifdef FRAGMENT\n"  // 9
        "out vec4 color;\n"  // 10
        "void main() {\n";   // 11
    const std::string tail = "}\n#endif\n";

    const auto good = dir_.Write(
        "good.glsl", head + "    gl_Position = vec4(position, 1.0);\n" + fragment + "    color = vec4(1.0);\n" + tail);
    EXPECT_EQ(LoadError(good), "");

    const auto vertexFault = dir_.Write(
        "vertex_fault.glsl", head + "    gl_Position = nowhere;\n" + fragment + "    color = vec4(1.0);\n" + tail);
    EXPECT_THAT(LoadError(vertexFault), HasSubstr(vertexFault.string() + ":6: "));
    EXPECT_THAT(LoadError(vertexFault), HasSubstr("vertex"));

    const auto fragmentFault = dir_.Write("fragment_fault.glsl", head + "    gl_Position = vec4(position, 1.0);\n" +
                                                                     fragment + "    color = nothing;\n" + tail);
    EXPECT_THAT(LoadError(fragmentFault), HasSubstr(fragmentFault.string() + ":12: "));
    EXPECT_THAT(LoadError(fragmentFault), HasSubstr("fragment"));
}

TEST_F(ShaderTest, OnlyGlslEs300IsAccepted) {
    const auto vertex = dir_.Write("good.vert", kGoodVertex);
    for (const char* version : {"#version 330\n", "#version 310 es\n", "precision mediump float;\n"}) {
        const auto fragment = dir_.Write(
            "other.frag", std::string(version) + "out highp vec4 color;\nvoid main() { color = vec4(1.0); }\n");
        EXPECT_THAT(LoadError(vertex, fragment), HasSubstr(fragment.string() + ":1: ")) << version;
    }
}

TEST_F(ShaderTest, LinkErrorsNameBothFiles) {
    const auto vertex = dir_.Write("plain.vert", kGoodVertex);
    const auto fragment = dir_.Write("needs_varying.frag",
                                     "#version 300 es\n"
                                     "precision mediump float;\n"
                                     "in vec3 neverWritten;\n"
                                     "out vec4 color;\n"
                                     "void main() { color = vec4(neverWritten, 1.0); }\n");
    const std::string message = LoadError(vertex, fragment);
    EXPECT_THAT(message, HasSubstr("Cannot link"));
    EXPECT_THAT(message, HasSubstr(vertex.string()));
    EXPECT_THAT(message, HasSubstr(fragment.string()));
}

TEST_F(ShaderTest, MissingFileIsNamed) {
    const auto missing = dir_.Path() / "absent.frag";
    EXPECT_THAT(LoadError(dir_.Write("good.vert", kGoodVertex), missing),
                HasSubstr("Cannot read shader " + missing.string()));
}

TEST_F(ShaderTest, ListsActiveUniformsWithFixedTextureUnits) {
    const auto shader =
        eng::Shader::Load(ShaderDir() / eng::Graphics::kPassVertexShader,
                          dir_.Write("two.frag",
                                     "#version 300 es\n"
                                     "precision mediump float;\n"
                                     "uniform sampler2D _MainTex;\n"
                                     "uniform sampler2D _Mask;\n"
                                     "uniform vec4 _Color;\n"
                                     "in vec2 uv;\n"
                                     "out vec4 color;\n"
                                     "void main() { color = texture(_MainTex, uv) * texture(_Mask, uv) * _Color; }\n"));
    ASSERT_TRUE(shader->Use());
    EXPECT_GE(shader->UniformLocation("_Color"), 0);
    EXPECT_EQ(shader->UniformLocation("_Unused"), -1);
    int samplers = 0;
    for (const auto& uniform : shader->Uniforms()) {
        if (uniform.textureUnit >= 0) ++samplers;
    }
    EXPECT_EQ(samplers, 2);
}

}  // namespace
