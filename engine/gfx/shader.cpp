/*
 * Turns shader files into a linked GL program and keeps the expanded text, so a new context can be
 * served without reading the files again. Load expands each stage through AppendFile, which
 * records an origin for every source line it writes; Build compiles and links the stages, then
 * lists the uniforms. When the driver complains, DescribeLog uses the origins to name the real
 * file and line, so any edit to a stage's source must edit its origins to match.
 */
#include "engine/gfx/shader.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "engine/gfx/gfx_error.h"
#include "engine/gfx/gpu_context.h"

namespace eng {
namespace {

// Counts from 1 across all shaders, so 0 means never built and two builds never share a number,
// even when they belong to different shaders.
std::uint64_t NextRevision() {
    static std::uint64_t revision = 0;
    return ++revision;
}

// The file's text, or nothing with `fault` saying why.
std::optional<std::string> TryReadText(const std::filesystem::path& path, std::string& fault) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // errno is read at once, before another library call can overwrite it.
        fault = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives empty text, not a fault: as an include it adds no lines, as a stage's
    // own file it fails the version check.
    text << in.rdbuf();
    return text.str();
}

std::string ReadText(const std::filesystem::path& path) {
    std::string fault;
    std::optional<std::string> text = TryReadText(path, fault);
    if (!text) throw GfxError("Cannot read shader " + path.string() + ": " + fault);
    return std::move(*text);
}

// Phones accept nothing newer, so a shader that only builds on a desktop driver fails here too.
void CheckVersionLine(const std::string& file, const std::string& source) {
    const std::string_view text(source);
    // With no newline, find gives npos and the whole text counts as the first line.
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    static const std::regex version(R"(^\s*#\s*version\s+300\s+es\s*$)");
    // The whole line must match, so a comment after the version is refused, while the trailing \s*
    // lets the '\r' of a CRLF file pass.
    if (!std::regex_match(firstLine.begin(), firstLine.end(), version)) {
        throw GfxError(file + ":1: the first line must be \"#version 300 es\"");
    }
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL counts the terminating null in the length, so 1 also means an empty log.
    if (length <= 1) return {};
    std::string log(static_cast<std::size_t>(length), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    log.resize(std::strlen(log.c_str()));
    return log;
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> including;
    const Stage both = Expand(file, including);
    // Both stages get the whole text and differ only in the define, which the file's #ifdef blocks
    // test.
    std::shared_ptr<Shader> shader(
        new Shader(both.file, WithLine(both, "#define VERTEX 1"), WithLine(both, "#define FRAGMENT 1")));
    // Without a context, compile and link faults surface at the first Use instead of here.
    if (GpuContext::IsLive()) shader->Build();
    return shader;
}

std::shared_ptr<Shader> Shader::Load(const std::filesystem::path& vertexFile,
                                     const std::filesystem::path& fragmentFile) {
    // Each Expand leaves the chain empty again, so the two stages may include the same files.
    std::vector<std::filesystem::path> including;
    Stage vertex = Expand(vertexFile, including);
    Stage fragment = Expand(fragmentFile, including);
    std::string name = vertex.file + " + " + fragment.file;
    std::shared_ptr<Shader> shader(new Shader(std::move(name), std::move(vertex), std::move(fragment)));
    if (GpuContext::IsLive()) shader->Build();
    return shader;
}

// Only the stage's own file needs the version line; includes go through AppendFile unchecked,
// since their text lands further down the source.
Shader::Stage Shader::Expand(const std::filesystem::path& file, std::vector<std::filesystem::path>& including) {
    Stage stage;
    stage.file = file.string();
    const std::string text = ReadText(file);
    CheckVersionLine(stage.file, text);
    AppendFile(stage, file, text, including);
    return stage;
}

void Shader::AppendFile(Stage& stage, const std::filesystem::path& file, const std::string& text,
                        std::vector<std::filesystem::path>& including) {
    static const std::regex includeLine(R"(^\s*#\s*include\b(.*)$)");
    static const std::regex quotedName(R"re(^\s*"([^"]+)"\s*$)re");
    // Kept in a local because nested includes push more files, and the lines after an include must
    // still point at this one.
    const std::size_t fileIndex = stage.files.size();
    stage.files.push_back(file.string());
    // Normalised like the include targets below, so one file reached by two spellings still
    // compares equal.
    including.push_back(file.lexically_normal());
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack its newline: end becomes the text's size and start moves past it,
        // which ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        std::smatch directive;
        if (!std::regex_match(line, directive, includeLine)) {
            stage.source += line;
            stage.source += '\n';
            stage.origins.push_back({fileIndex, number});
            continue;
        }
        const std::string where = file.string() + ":" + std::to_string(number) + ": ";
        const std::string rest = directive[1].str();
        std::smatch quoted;
        if (!std::regex_match(rest, quoted, quotedName)) {
            throw GfxError(where + "an include names one file in double quotes, as in #include \"lighting.glsl\"");
        }
        const std::string name = quoted[1].str();
        const std::filesystem::path target = (file.parent_path() / name).lexically_normal();
        // Searches only the files still open, not all those seen: a file may come in twice side by
        // side, but a.glsl -> b.glsl -> a.glsl is refused before it recurses forever.
        if (std::find(including.begin(), including.end(), target) != including.end()) {
            std::string chain;
            for (const std::filesystem::path& open : including) chain += open.filename().string() + " -> ";
            throw GfxError(where + "\"" + name + "\" is included inside itself (" + chain + target.filename().string() + ")");
        }
        std::string fault;
        const std::optional<std::string> included = TryReadText(target, fault);
        if (!included) throw GfxError(where + "cannot read the include \"" + name + "\" (" + target.string() + "): " + fault);
        AppendFile(stage, target, *included, including);
    }
    including.pop_back();
}

Shader::Stage Shader::WithLine(const Stage& stage, const std::string& line) {
    Stage result = stage;
    const std::size_t firstLineEnd = result.source.find('\n');
    result.source.insert(firstLineEnd + 1, line + "\n");
    // An error there would be the file's own first line's.
    result.origins.insert(result.origins.begin() + 1, result.origins.front());
    return result;
}

// Mesa writes "0:12(5): error: ...", other drivers "ERROR: 0:12: ...".
std::string Shader::DescribeLog(const Stage& stage, const std::string& log) {
    // Captures the line number and the message: "0:12(5): error: x" gives 12 and "error: x", and
    // "ERROR: 0:12: x" gives 12 and "x".
    static const std::regex located(R"(^\s*(?:ERROR:|WARNING:)?\s*\d+[:(](\d+)\)?(?:\(\d+\))?\s*:\s*(.*)$)");
    std::ostringstream out;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        // The pattern's dot does not match '\r', so a line ending in one would not be recognised.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::smatch match;
        if (std::regex_match(line, match, located)) {
            const int number = std::stoi(match[1].str());
            // Driver lines count from 1 and origins from 0. A number outside the source keeps its
            // value under the stage's name; link logs always take that way, as Build passes a
            // stage without origins.
            const bool traced = number >= 1 && static_cast<std::size_t>(number) <= stage.origins.size();
            const Origin origin = traced ? stage.origins[static_cast<std::size_t>(number) - 1] : Origin{0, number};
            const std::string& file = traced ? stage.files[origin.file] : stage.file;
            out << '\n' << file << ':' << origin.line << ": " << match[2].str();
        } else {
            out << '\n' << stage.file << ": " << line;
        }
    }
    return out.str();
}

Shader::Shader(std::string name, Stage vertex, Stage fragment)
    : name_(std::move(name)), vertex_(std::move(vertex)), fragment_(std::move(fragment)) {}

Shader::~Shader() { Release(); }

void Shader::Release() {
    // An id from an earlier context is only forgotten: in the current one the same number may name
    // another program.
    if (program_ != 0 && generation_ == GpuContext::Generation()) glDeleteProgram(program_);
    program_ = 0;
    generation_ = 0;
    uniforms_.clear();
}

bool Shader::Use() {
    if (!GpuContext::IsLive()) return false;
    if (program_ == 0 || generation_ != GpuContext::Generation()) Build();
    glUseProgram(program_);
    return true;
}

int Shader::UniformLocation(std::string_view name) const {
    for (const Uniform& uniform : uniforms_) {
        if (uniform.name == name) return uniform.location;
    }
    return -1;
}

// The caller owns the returned shader object; on failure it is deleted here, after its log has
// been read.
unsigned Shader::CompileStage(unsigned type, const Stage& stage) const {
    const GLuint shader = glCreateShader(type);
    const char* source = stage.source.c_str();
    const auto length = static_cast<GLint>(stage.source.size());
    glShaderSource(shader, 1, &source, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        const char* stageName = type == GL_VERTEX_SHADER ? "vertex" : "fragment";
        throw GfxError("Cannot compile the " + std::string(stageName) + " stage of " + stage.file + ":" +
                       DescribeLog(stage, log));
    }
    return shader;
}

void Shader::Build() {
    // Releasing first leaves program_ at 0 if a stage throws, so the next Use builds again instead
    // of using a stale program.
    Release();
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertex_);
    GLuint fragment = 0;
    try {
        fragment = CompileStage(GL_FRAGMENT_SHADER, fragment_);
    } catch (...) {
        // Nothing else owns the vertex shader yet, so it would leak when the exception leaves.
        glDeleteShader(vertex);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion; they go away with the program, on the failure
    // path too.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw GfxError("Cannot link " + name_ + ":" + DescribeLog(Stage{name_, {}, {}, {}}, log));
    }
    program_ = program;
    generation_ = GpuContext::Generation();
    revision_ = NextRevision();
    ReadUniforms();
}

void Shader::ReadUniforms() {
    uniforms_.clear();
    GLint count = 0;
    GLint maxLength = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    std::string buffer(static_cast<std::size_t>(maxLength > 0 ? maxLength : 1), '\0');
    // glUniform1i writes to the current program, so this one must be current before the samplers
    // are set.
    glUseProgram(program_);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), maxLength, &length, &size, &type, buffer.data());
        std::string name(buffer.data(), static_cast<std::size_t>(length));
        // GL reports an array as "lights[0]"; it is stored as "lights", the name UniformLocation
        // must be asked for.
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "[0]") == 0) name.resize(name.size() - 3);
        const GLint location = glGetUniformLocation(program_, name.c_str());
        if (location < 0) continue;  // block members are set through their block
        Uniform uniform{std::move(name), location, type, -1};
        // Units are handed out in the order GL lists the samplers: a sampler, a float and a
        // sampler give units 0 and 1. The program remembers them, so they are set once per build.
        if (type == GL_SAMPLER_2D) {
            uniform.textureUnit = nextUnit++;
            glUniform1i(location, uniform.textureUnit);
        }
        uniforms_.push_back(std::move(uniform));
    }
}

}  // namespace eng
