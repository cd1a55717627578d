/*
 * Compiles shaders written to a temporary directory and checks that faults are reported with the
 * right file, line and stage. LoadError turns the outcome of Shader::Load into a string, empty on
 * success, which most tests then search. The first tests cover separate and combined stage files.
 * ShaderIncludeTest builds on the same fixture with a shader spread over several files, so that
 * line numbers must survive the joining of their text. The remaining tests cover versions,
 * linking, missing files and the uniform list.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/gfx/gfx_error.h"
#include "engine/gfx/shader.h"
#include "tests/gfx/gpu_test.h"
#include "tests/support/temp_dir.h"

namespace {

using ::testing::HasSubstr;

// Each test gets its own directory, so the same file names can be used again without clashes.
class ShaderTest : public GpuTest {
protected:
    // The message Load throws, or "" when it builds.
    static std::string LoadError(const std::filesystem::path& vertex, const std::filesystem::path& fragment) {
        // Only the message matters, so the loaded shader is dropped at once. Errors other than
        // GfxError are not caught and fail the test.
        try {
            eng::Shader::Load(vertex, fragment);
        } catch (const eng::GfxError& error) {
            return error.what();
        }
        return {};
    }
    // The same for a single file that holds both stages.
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

// Valid by itself and with no outputs besides gl_Position. The link test relies on that, as its
// fragment shader asks for an input that this one does not supply.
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
    // The undeclared name is on the fifth line of the fragment file.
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
    // The sound version comes first, to show that the pieces themselves are valid and that the
    // errors below come from the swapped lines.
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

// A shader over two levels of includes, one file in both stages, with `faultyLine` (a line
// number of its file or of an included file) replaced by a reference to nothing.
class ShaderIncludeTest : public ShaderTest {
protected:
    // Writes all four files afresh on each call, so a fault or change from an earlier call does
    // not linger. faultyLine counts from 1. With the defaults no file name matches, and the shader
    // is sound. Returns the path of main.glsl, the file to load.
    std::filesystem::path WriteShader(const std::string& faultIn = "", int faultyLine = 0) {
        auto text = [&](const std::string& file, std::vector<std::string> lines) {
            // The line is replaced and not inserted, so the file's other lines keep their numbers.
            // The lines came in by value, so only this copy changes.
            if (file == faultIn) lines[static_cast<std::size_t>(faultyLine) - 1] = "float broken() { return nowhere; }";
            std::string joined;
            for (const std::string& line : lines) joined += line + "\n";
            return joined;
        };
        dir_.Write("constants.glsl", text("constants.glsl", {"// shared numbers", "const float kHalf = 0.5;"}));
        // This is the second level: main.glsl includes this file, which includes constants.glsl
        // for kHalf.
        dir_.Write("lighting.glsl", text("lighting.glsl", {"#include \"constants.glsl\"", "uniform vec3 _Light;",
                                                           "float Wrapped(vec3 n) { return dot(n, _Light) * kHalf + kHalf; }"}));
        // Uses kHalf without including constants.glsl itself, so it compiles only when
        // lighting.glsl comes in before it.
        dir_.Write("tint.glsl", text("tint.glsl", {"// lighting.glsl brings the constants", "vec3 Tint() { return vec3(kHalf); }"}));
        return dir_.Write("main.glsl", text("main.glsl", {
                                                             "#version 300 es",                                            // 1
                                                             "precision mediump float;",                                   // 2
                                                             "#ifdef VERTEX",                                              // 3
                                                             "#include \"constants.glsl\"",                                // 4
                                                             "layout(location = 0) in vec3 position;",                     // 5
                                                             "void main() { gl_Position = vec4(position * kHalf, 1.0); }", // 6
                                                             "#endif",                                                     // 7
                                                             "#ifdef FRAGMENT",                                            // 8
                                                             "#include \"lighting.glsl\"",                                 // 9
                                                             "  #  include   \"tint.glsl\"  ",                               // 10
                                                             "out vec4 color;",                                            // 11
                                                             "void main() { color = vec4(Tint() * Wrapped(vec3(1.0)), 1.0); }",
                                                             "#endif",
                                                         }));
    }
};

// If a file were taken in only once per shader and not once per stage, kHalf would be missing from
// the fragment stage and the build would fail.
TEST_F(ShaderIncludeTest, IncludesBuildAndAFileMayComeInOnceInEachStage) {
    const auto file = WriteShader();
    EXPECT_EQ(LoadError(file), "");
    const auto shader = eng::Shader::Load(file);
    ASSERT_TRUE(shader->Use());
    // The uniform is declared in lighting.glsl and used by Wrapped, so a valid location shows that
    // the included text is part of the linked program.
    EXPECT_GE(shader->UniformLocation("_Light"), 0);
}

TEST_F(ShaderIncludeTest, CompileErrorsNameTheFileAndLineTheFaultIsIn) {
    // The stage is the one whose compilation must report the fault.
    struct Case {
        std::string file;
        int line;
        const char* stage;
    };
    for (const Case& c : {Case{"main.glsl", 11, "fragment"}, Case{"lighting.glsl", 2, "fragment"},
                          Case{"constants.glsl", 1, "vertex"}, Case{"tint.glsl", 2, "fragment"}}) {
        SCOPED_TRACE(c.file);
        const std::string message = LoadError(WriteShader(c.file, c.line));
        // The message names two places: the stage with the file that was loaded, and the file and
        // line where the fault is, which may be an included one.
        EXPECT_THAT(message, HasSubstr(std::string(c.stage) + " stage of " + (dir_ / "main.glsl").string()));
        EXPECT_THAT(message, HasSubstr((dir_ / c.file).string() + ":" + std::to_string(c.line) + ": "));
        EXPECT_THAT(message, HasSubstr("nowhere"));
    }
}

TEST_F(ShaderIncludeTest, ABadIncludeNamesTheIncludingFileAndLine) {
    // Each case swaps in another text for lighting.glsl and leaves the other files sound.
    struct Case {
        const char* what;
        std::string lighting;  // lighting.glsl's text; main.glsl includes it on line 8
        std::string where;     // file:line the message must name
        std::string fault;
    };
    const std::string lighting = (dir_ / "lighting.glsl").string();
    const std::string main = (dir_ / "main.glsl").string();
    const std::vector<Case> cases = {
        {"a missing file", "#include \"absent.glsl\"\n", lighting + ":1: ",
         "cannot read the include \"absent.glsl\" (" + (dir_ / "absent.glsl").string() + ")"},
        {"a name without quotes", "\n#include absent.glsl\n", lighting + ":2: ", "double quotes"},
        {"an empty include", "#include\n", lighting + ":1: ", "double quotes"},
        {"a loop", "#include \"main.glsl\"\n", lighting + ":1: ",
         "\"main.glsl\" is included inside itself (main.glsl -> lighting.glsl -> main.glsl)"},
        {"itself", "uniform vec3 _Light;\n#include \"lighting.glsl\"\n", lighting + ":2: ", "included inside itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: WriteShader writes a sound lighting.glsl, so the faulty text has to
        // go in after it.
        const auto file = WriteShader();
        dir_.Write("lighting.glsl", c.lighting);
        const std::string message = LoadError(file);
        EXPECT_THAT(message, HasSubstr(c.where));
        EXPECT_THAT(message, HasSubstr(c.fault));
    }
    const auto file = WriteShader();
    // With lighting.glsl gone, the include that cannot be read is in main.glsl itself, so the
    // message must point there.
    std::filesystem::remove(dir_ / "lighting.glsl");
    EXPECT_THAT(LoadError(file), HasSubstr(main + ":9: cannot read the include \"lighting.glsl\""));
}

TEST_F(ShaderTest, OnlyGlslEs300IsAccepted) {
    const auto vertex = dir_.Write("good.vert", kGoodVertex);
    for (const char* version : {"#version 330\n", "#version 310 es\n", "precision mediump float;\n"}) {
        const auto fragment = dir_.Write(
            "other.frag", std::string(version) + "out highp vec4 color;\nvoid main() { color = vec4(1.0); }\n");
        EXPECT_THAT(LoadError(vertex, fragment), HasSubstr(fragment.string() + ":1: ")) << version;
    }
}

// Both files compile on their own. The fault appears only when they are joined: the fragment stage
// reads neverWritten, which the vertex stage does not declare, so the message has to name both
// files.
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
    // This path is never written, while the vertex file is, so the message must name the fragment
    // file.
    const auto missing = dir_.Path() / "absent.frag";
    EXPECT_THAT(LoadError(dir_.Write("good.vert", kGoodVertex), missing),
                HasSubstr("Cannot read shader " + missing.string()));
}

TEST_F(ShaderTest, ListsActiveUniformsWithFixedTextureUnits) {
    // Both samplers and _Color affect the output. A GLSL compiler may drop uniforms that do not,
    // and they would then be absent from the active list.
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
    // A name that the program does not have gives -1, the usual OpenGL answer, and not an error.
    EXPECT_EQ(shader->UniformLocation("_Unused"), -1);
    int samplers = 0;
    for (const auto& uniform : shader->Uniforms()) {
        // Uniforms that are not samplers have a negative unit, so _Color is not counted and
        // exactly two remain.
        if (uniform.textureUnit >= 0) ++samplers;
    }
    EXPECT_EQ(samplers, 2);
}

}  // namespace
