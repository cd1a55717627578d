#include "engine/gfx/shader.h"

#include <GLES3/gl3.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/gfx/gfx_error.h"
#include "engine/gfx/gpu_context.h"

namespace eng {
namespace {

std::uint64_t NextRevision() {
    static std::uint64_t revision = 0;
    return ++revision;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GfxError("Cannot read shader " + path.string() + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Phones accept nothing newer, so a shader that only builds on a desktop driver fails here too.
void CheckVersionLine(const std::string& file, const std::string& source) {
    const std::string_view text(source);
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    static const std::regex version(R"(^\s*#\s*version\s+300\s+es\s*$)");
    if (!std::regex_match(firstLine.begin(), firstLine.end(), version)) {
        throw GfxError(file + ":1: the first line must be \"#version 300 es\"");
    }
}

// Turns a driver log ("0:12(5): error: ..." from Mesa, "ERROR: 0:12: ..." elsewhere)
// into "file:line: message" lines, undoing the line we may have inserted.
std::string DescribeLog(const std::string& file, int insertedLine, const std::string& log) {
    static const std::regex located(R"(^\s*(?:ERROR:|WARNING:)?\s*\d+[:(](\d+)\)?(?:\(\d+\))?\s*:\s*(.*)$)");
    std::ostringstream out;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::smatch match;
        if (std::regex_match(line, match, located)) {
            int number = std::stoi(match[1].str());
            if (insertedLine > 0 && number > insertedLine) --number;
            out << '\n' << file << ':' << number << ": " << match[2].str();
        } else {
            out << '\n' << file << ": " << line;
        }
    }
    return out.str();
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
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
    const std::string name = file.string();
    const std::string text = ReadText(file);
    CheckVersionLine(name, text);
    const std::size_t firstLineEnd = text.find('\n');
    const std::string head = text.substr(0, firstLineEnd);
    const std::string rest = firstLineEnd == std::string::npos ? std::string() : text.substr(firstLineEnd + 1);
    // The define goes in as line 2; DescribeLog shifts later lines back to the file's numbering.
    Stage vertex{name, head + "\n#define VERTEX 1\n" + rest, 2};
    Stage fragment{name, head + "\n#define FRAGMENT 1\n" + rest, 2};
    std::shared_ptr<Shader> shader(new Shader(name, std::move(vertex), std::move(fragment)));
    if (GpuContext::IsLive()) shader->Build();
    return shader;
}

std::shared_ptr<Shader> Shader::Load(const std::filesystem::path& vertexFile,
                                     const std::filesystem::path& fragmentFile) {
    Stage vertex{vertexFile.string(), ReadText(vertexFile), 0};
    Stage fragment{fragmentFile.string(), ReadText(fragmentFile), 0};
    CheckVersionLine(vertex.file, vertex.source);
    CheckVersionLine(fragment.file, fragment.source);
    std::string name = vertex.file + " + " + fragment.file;
    std::shared_ptr<Shader> shader(new Shader(std::move(name), std::move(vertex), std::move(fragment)));
    if (GpuContext::IsLive()) shader->Build();
    return shader;
}

Shader::Shader(std::string name, Stage vertex, Stage fragment)
    : name_(std::move(name)), vertex_(std::move(vertex)), fragment_(std::move(fragment)) {}

Shader::~Shader() { Release(); }

void Shader::Release() {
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
                       DescribeLog(stage.file, stage.insertedLine, log));
    }
    return shader;
}

void Shader::Build() {
    Release();
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertex_);
    GLuint fragment = 0;
    try {
        fragment = CompileStage(GL_FRAGMENT_SHADER, fragment_);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw GfxError("Cannot link " + name_ + ":" + DescribeLog(name_, 0, log));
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
    glUseProgram(program_);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), maxLength, &length, &size, &type, buffer.data());
        std::string name(buffer.data(), static_cast<std::size_t>(length));
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "[0]") == 0) name.resize(name.size() - 3);
        const GLint location = glGetUniformLocation(program_, name.c_str());
        if (location < 0) continue;  // block members are set through their block
        Uniform uniform{std::move(name), location, type, -1};
        if (type == GL_SAMPLER_2D) {
            uniform.textureUnit = nextUnit++;
            glUniform1i(location, uniform.textureUnit);
        }
        uniforms_.push_back(std::move(uniform));
    }
}

}  // namespace eng
