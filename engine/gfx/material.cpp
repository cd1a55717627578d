/*
 * Stores shader inputs by name on the CPU and turns them into GL uniform, texture and state calls
 * when Bind runs. Setters go through Slot, which keeps one entry per name and marks the uniform
 * mapping stale when an entry is added or changes kind. Bind makes the program current, lets
 * MapUniforms rebuild the uniform-to-property table if it is stale or the program revision moved,
 * then sends the values and finishes with ApplyRenderState. Plain value changes skip the remap, so
 * repeated draws avoid comparing names.
 */
#include "engine/gfx/material.h"

#include <GLES3/gl3.h>

#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/gfx/gpu_context.h"
#include "engine/gfx/texture.h"

namespace eng {
namespace {

const char* TypeName(const Shader::Uniform& uniform) {
    if (uniform.textureUnit >= 0) return "sampler";
    switch (uniform.type) {
        case GL_FLOAT: return "float";
        case GL_INT: return "int";
        case GL_BOOL: return "bool";
        case GL_FLOAT_VEC2: return "vec2";
        case GL_FLOAT_VEC3: return "vec3";
        case GL_FLOAT_VEC4: return "vec4";
        case GL_FLOAT_MAT4: return "mat4";
        default: return "unsupported";
    }
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

// Keeps the properties, so values carry over to uniforms of the same name in the new shader. The
// table must go stale because its positions follow the old shader's uniform list.
void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    mappingStale_ = true;
}

// Finds the entry for a name or appends one. A name has one kind at a time: SetFloat on a name
// that held a texture drops that texture and turns the entry into a float. The reference points
// into properties_ and holds only until the next append, so callers write through it at once.
Material::Property& Material::Slot(std::string_view name, Kind kind) {
    for (Property& property : properties_) {
        if (property.name == name) {
            if (property.kind != kind) {
                property.kind = kind;
                property.texture.reset();
                mappingStale_ = true;
            }
            return property;
        }
    }
    Property& property = properties_.emplace_back();
    property.name = name;
    property.kind = kind;
    // A uniform mapped to -1 may now have a source.
    mappingStale_ = true;
    return property;
}

const Material::Property* Material::Find(std::string_view name, Kind kind) const {
    for (const Property& property : properties_) {
        if (property.name == name) return property.kind == kind ? &property : nullptr;
    }
    return nullptr;
}

void Material::SetFloat(std::string_view name, float value) { Slot(name, Kind::Float).value[0][0] = value; }
void Material::SetVector(std::string_view name, glm::vec4 value) { Slot(name, Kind::Vector).value[0] = value; }
void Material::SetMatrix(std::string_view name, const glm::mat4& value) { Slot(name, Kind::Matrix).value = value; }
void Material::SetTexture(std::string_view name, std::shared_ptr<TextureSource> texture) {
    Slot(name, Kind::Texture).texture = std::move(texture);
}

bool Material::HasProperty(std::string_view name) const {
    for (const Property& property : properties_) {
        if (property.name == name) return true;
    }
    return false;
}

float Material::GetFloat(std::string_view name) const {
    const Property* property = Find(name, Kind::Float);
    return property != nullptr ? property->value[0][0] : 0.0f;
}

glm::vec4 Material::GetVector(std::string_view name) const {
    const Property* property = Find(name, Kind::Vector);
    return property != nullptr ? property->value[0] : glm::vec4(0.0f);
}

glm::mat4 Material::GetMatrix(std::string_view name) const {
    const Property* property = Find(name, Kind::Matrix);
    return property != nullptr ? property->value : glm::mat4(0.0f);
}

std::shared_ptr<TextureSource> Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name, Kind::Texture);
    return property != nullptr ? property->texture : nullptr;
}

void Material::MapUniforms() {
    const auto& uniforms = shader_->Uniforms();
    uniformProperty_.assign(uniforms.size(), -1);
    for (std::size_t u = 0; u < uniforms.size(); ++u) {
        const Shader::Uniform& uniform = uniforms[u];
        for (std::size_t p = 0; p < properties_.size(); ++p) {
            const Property& property = properties_[p];
            if (property.name != uniform.name) continue;
            bool fits = false;
            switch (property.kind) {
                case Kind::Float:
                    fits = uniform.type == GL_FLOAT || uniform.type == GL_INT || uniform.type == GL_BOOL;
                    break;
                case Kind::Vector:
                    // One stored vec4 feeds the shorter types too; Bind sends just its first two
                    // or three components.
                    fits =
                        uniform.type == GL_FLOAT_VEC2 || uniform.type == GL_FLOAT_VEC3 || uniform.type == GL_FLOAT_VEC4;
                    break;
                case Kind::Matrix: fits = uniform.type == GL_FLOAT_MAT4; break;
                case Kind::Texture: fits = uniform.textureUnit >= 0; break;
            }
            if (fits) {
                uniformProperty_[u] = static_cast<int>(p);
            } else {
                // The uniform stays at -1 and reads zero or white. The warning comes once per
                // remap, not on each draw.
                Log::Warning("Material property \"" + property.name + "\" does not fit the " + TypeName(uniform) +
                             " uniform of shader " + shader_->Name());
            }
        }
    }
    mappedRevision_ = shader_->ProgramRevision();
    mappingStale_ = false;
}

bool Material::Bind() {
    if (!shader_ || !shader_->Use()) return false;
    if (mappingStale_ || mappedRevision_ != shader_->ProgramRevision()) MapUniforms();

    // Sixteen zeros are enough for the largest type handled below, so unset uniforms use the same
    // calls as set ones. Sending them matters because uniform values live in the program and would
    // otherwise stay from the previous material.
    static const glm::mat4 zero(0.0f);
    const auto& uniforms = shader_->Uniforms();
    for (std::size_t u = 0; u < uniforms.size(); ++u) {
        const Shader::Uniform& uniform = uniforms[u];
        const int index = uniformProperty_[u];
        Property* property = index >= 0 ? &properties_[static_cast<std::size_t>(index)] : nullptr;
        const float* value = glm::value_ptr(property != nullptr ? property->value : zero);
        switch (uniform.type) {
            case GL_FLOAT: glUniform1f(uniform.location, value[0]); break;
            case GL_INT:
            // Floats are rounded, not truncated: 1.9999 becomes 2, and 0.4 becomes 0, which a bool
            // uniform reads as false.
            case GL_BOOL: glUniform1i(uniform.location, static_cast<GLint>(std::lround(value[0]))); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, value); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, value); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, value); break;
            case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, 1, GL_FALSE, value); break;
            default:
                if (uniform.textureUnit >= 0) {
                    TextureSource* texture = property != nullptr ? property->texture.get() : nullptr;
                    // White also stands in when the source reports that it could not bind, so the
                    // unit is not left with an earlier draw's texture.
                    if (texture == nullptr || !texture->Bind(uniform.textureUnit))
                        Texture::White()->Bind(uniform.textureUnit);
                }
                break;
        }
    }
    // Comes after the texture loop, so state changed while textures bind is overwritten;
    // RenderTexture::EnsureCreated, for one, turns depth writes on.
    ApplyRenderState();
    return true;
}

void Material::ApplyRenderState() const {
    switch (blend_) {
        case BlendMode::Off: glDisable(GL_BLEND); break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage accumulates: source alpha 0.5 over an
            // opaque target gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 +
            // 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
    }
    if (blend_ != BlendMode::Off) glBlendEquation(GL_FUNC_ADD);
    if (depthTest_) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // GL writes no depth while the depth test is disabled, so this mask counts only together with
    // depthTest_.
    glDepthMask(depthWrite_ ? GL_TRUE : GL_FALSE);
    switch (cull_) {
        case CullMode::Off: glDisable(GL_CULL_FACE); break;
        case CullMode::Back:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            break;
        case CullMode::Front:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            break;
    }
}

}  // namespace eng
