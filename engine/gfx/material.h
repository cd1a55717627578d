#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/shader.h"
#include "engine/gfx/texture_source.h"

namespace eng {

enum class BlendMode { Off, Alpha, Premultiplied, Additive };
enum class CullMode { Off, Back, Front };

// A shader with named properties ("_MainTex", "_Color", ...) and render state. Plain
// data until bound, so logic code builds materials without a GL context. Copying
// gives an independent instance (for one renderer) that shares the shader and the
// textures. A uniform the material does not set reads zero, a sampler reads white:
// instances sharing a program never see each other's values.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, glm::vec4 value);
    void SetColor(std::string_view name, glm::vec4 color) { SetVector(name, color); }
    void SetMatrix(std::string_view name, const glm::mat4& value);
    void SetTexture(std::string_view name, std::shared_ptr<TextureSource> texture);

    bool HasProperty(std::string_view name) const;
    // Zero (or null) when the material has no such property of that kind.
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    glm::vec4 GetColor(std::string_view name) const { return GetVector(name); }
    glm::mat4 GetMatrix(std::string_view name) const;
    std::shared_ptr<TextureSource> GetTexture(std::string_view name) const;

    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }
    bool DepthTest() const { return depthTest_; }
    void SetDepthTest(bool enabled) { depthTest_ = enabled; }
    bool DepthWrite() const { return depthWrite_; }
    void SetDepthWrite(bool enabled) { depthWrite_ = enabled; }
    CullMode Cull() const { return cull_; }
    void SetCull(CullMode cull) { cull_ = cull; }

    // Makes the program current with every uniform and texture set and applies the
    // render state. False without a live context or a shader; throws GfxError when
    // the shader does not build.
    bool Bind();

private:
    enum class Kind { Float, Vector, Matrix, Texture };

    struct Property {
        std::string name;
        Kind kind = Kind::Float;
        glm::mat4 value{0.0f};  // a float in [0][0], a vector in column 0
        std::shared_ptr<TextureSource> texture;
    };

    Property& Slot(std::string_view name, Kind kind);
    const Property* Find(std::string_view name, Kind kind) const;
    void MapUniforms();
    void ApplyRenderState() const;

    std::shared_ptr<Shader> shader_;
    std::vector<Property> properties_;
    // For each of the shader's uniforms, the index of the property feeding it or -1.
    std::vector<int> uniformProperty_;
    std::uint64_t mappedRevision_ = 0;
    bool mappingStale_ = true;
    BlendMode blend_ = BlendMode::Off;
    bool depthTest_ = true;
    bool depthWrite_ = true;
    CullMode cull_ = CullMode::Back;
};

}  // namespace eng
