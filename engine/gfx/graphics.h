#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/rect.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/texture_source.h"

namespace eng {

// Full-screen passes, copies, clears and read-back on render textures. Each call
// leaves the framebuffer binding and viewport as it found them, and each returns
// false without a live context. Read-back images are top row first.
class Graphics {
public:
    // Loads the pass vertex stage and the copy shader from the folder: kPassVertexShader
    // and "copy.frag". Throws GfxError when they cannot be read or built.
    explicit Graphics(const std::filesystem::path& shaderDirectory);

    // The vertex stage that pass shaders pair with their fragment stage; it hands
    // them "in vec2 uv".
    static constexpr const char* kPassVertexShader = "fullscreen.vert";

    // Draws one quad over the whole target with the material, ignoring its depth and
    // cull state (its blend mode applies).
    bool Blit(Material& material, RenderTexture& target);
    // The same quad, but only the target's texels that meet area (target texture
    // coordinates, 0..1) are drawn: for a pass that changes nothing outside it.
    bool Blit(Material& material, RenderTexture& target, const Rect& area);
    // Copies source into target, scaling with the source's filter when sizes differ.
    bool Blit(TextureSource& source, RenderTexture& target);
    bool Clear(RenderTexture& target, glm::vec4 color);

    // Float targets clamp to 0..1 when read as RGBA8.
    bool ReadPixels(RenderTexture& source, Image& out);
    bool ReadPixels(RenderTexture& source, std::vector<glm::vec4>& out);

private:
    // scissor: x, y, width, height in texels, or null for the whole target.
    bool DrawQuad(Material& material, RenderTexture& target, const glm::ivec4* scissor);
    bool ReadFloats(RenderTexture& source, std::vector<glm::vec4>& out);

    Mesh quad_;
    Material copy_;
    std::vector<std::uint8_t> bytes_;
    std::vector<glm::vec4> floats_;
    std::vector<std::uint16_t> halves_;
};

}  // namespace eng
