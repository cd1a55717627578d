#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A GLSL ES 3.00 program, from a .vert/.frag pair or from one file holding both
// stages (each stage sees VERTEX or FRAGMENT defined). Sources are read at load;
// the program is built then if a context is live, otherwise on first use. Any fault
// throws GfxError naming the file and the line the driver reported, and the game
// stops with that message: a broken shader is a broken build.
//
// A line `#include "name.glsl"` is replaced by that file, found in the including
// file's folder, so shaders share their common parts; includes may include, and a loop
// is an error. The text is replaced before the driver sees #ifdef, so a file may come in
// once in each stage of a two-stage file. Driver messages name the file and line each
// reported line came from.
//
// Vertex inputs use the mesh's fixed locations:
//   layout(location = 0) in vec3 position; 1 normal; 2 uv0 (vec2); 3 colour (vec4).
class Shader {
public:
    struct Uniform {
        std::string name;
        int location = -1;
        unsigned type = 0;     // GL type enum
        int textureUnit = -1;  // sampler2D only, fixed per program
    };

    static std::shared_ptr<Shader> Load(const std::filesystem::path& file);
    static std::shared_ptr<Shader> Load(const std::filesystem::path& vertexFile,
                                        const std::filesystem::path& fragmentFile);

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name_; }

    // Makes the program current, building it first if needed. False without a live context.
    bool Use();

    // Active uniforms of the built program (empty until built).
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }
    // -1 when the program has no such active uniform.
    int UniformLocation(std::string_view name) const;
    // Changes every time a program is built, so users can refresh what they derived from it.
    std::uint64_t ProgramRevision() const { return revision_; }

private:
    // Where one line of a stage's source came from.
    struct Origin {
        std::size_t file = 0;  // index into Stage::files
        int line = 0;
    };
    struct Stage {
        std::string file;
        std::string source;
        // The stage's file first, then its includes; one origin per line of source.
        std::vector<std::string> files;
        std::vector<Origin> origins;
    };

    Shader(std::string name, Stage vertex, Stage fragment);

    // The file's text with its includes in place; `including` is the chain of files being expanded.
    static Stage Expand(const std::filesystem::path& file, std::vector<std::filesystem::path>& including);
    static void AppendFile(Stage& stage, const std::filesystem::path& file, const std::string& text,
                           std::vector<std::filesystem::path>& including);
    // The source with `line` added after its first line (the version line).
    static Stage WithLine(const Stage& stage, const std::string& line);
    // "file:line: message" lines from a driver log, each line traced back to where it came from.
    static std::string DescribeLog(const Stage& stage, const std::string& log);

    void Build();
    unsigned CompileStage(unsigned type, const Stage& stage) const;
    void ReadUniforms();
    void Release();

    std::string name_;
    Stage vertex_;
    Stage fragment_;
    unsigned program_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<Uniform> uniforms_;
};

}  // namespace eng
