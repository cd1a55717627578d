/*
 * Runs passes by drawing one shared quad with a material into a bound render texture, and reads
 * textures back to the CPU. The Blit overloads all end in DrawQuad: one works out a scissor box,
 * another lends its source to the internal copy material. Read-back splits on format, with RGBA8
 * read as bytes and the rest going through ReadFloats, and then flips the rows. The scratch
 * vectors are shared between calls and keep their capacity, so one call's contents do not outlast
 * the next.
 */
#include "engine/gfx/graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include <glm/gtc/packing.hpp>

#include "engine/core/log.h"
#include "engine/gfx/gpu_context.h"
#include "engine/gfx/shader.h"

namespace eng {
namespace {

// Restores the framebuffer binding and viewport of whoever called us.
class TargetScope {
public:
    // Queries the state at construction and puts it back on destruction, so early returns restore
    // it too. Only the framebuffer and viewport are covered; depth, cull, scissor and mask
    // settings are not.
    TargetScope() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
    }
    ~TargetScope() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    GLint framebuffer_ = 0;
    std::array<GLint, 4> viewport_{};
};

// GL reads the bottom row first; callers get the top row first.
void FlipRows(std::vector<glm::vec4>& values, int width, int height) {
    const auto row = static_cast<std::ptrdiff_t>(width);
    // Half the height is enough, since each swap settles two rows: with 5 rows, 0 swaps with 4, 1
    // with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        const auto top = values.begin() + row * y;
        std::swap_ranges(top, top + row, values.begin() + row * (height - 1 - y));
    }
}

// Clamps before scaling so the result fits a byte, and rounds to nearest: 0.5 gives 127.5, which
// becomes 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Graphics::Graphics(const std::filesystem::path& shaderDirectory)
    : quad_("full-screen quad"),
      copy_(Shader::Load(shaderDirectory / kPassVertexShader, shaderDirectory / "copy.frag")) {
    const std::array<glm::vec3, 4> positions{{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}};
    const std::array<glm::vec2, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    quad_.SetPositions(positions);
    quad_.SetUv0(uv);
    quad_.SetIndices(indices);
}

bool Graphics::Blit(Material& material, RenderTexture& target) { return DrawQuad(material, target, nullptr); }

bool Graphics::Blit(Material& material, RenderTexture& target, const Rect& area) {
    if (!GpuContext::IsLive()) return false;
    const auto width = static_cast<float>(target.Width());
    const auto height = static_cast<float>(target.Height());
    // Lower edges round down and upper edges round up, so partly covered texels are included. On a
    // target 100 wide, x from 0.255 to 0.355 gives left 25 and right 36, a scissor 11 texels wide.
    const int left = std::clamp(static_cast<int>(std::floor(area.x * width)), 0, target.Width());
    const int bottom = std::clamp(static_cast<int>(std::floor(area.y * height)), 0, target.Height());
    const int right = std::clamp(static_cast<int>(std::ceil(area.Max().x * width)), 0, target.Width());
    const int top = std::clamp(static_cast<int>(std::ceil(area.Max().y * height)), 0, target.Height());
    // An area that meets no texel leaves nothing to draw, which counts as success.
    if (right <= left || top <= bottom) return true;
    const glm::ivec4 scissor(left, bottom, right - left, top - bottom);
    return DrawQuad(material, target, &scissor);
}

bool Graphics::DrawQuad(Material& material, RenderTexture& target, const glm::ivec4* scissor) {
    if (!GpuContext::IsLive()) return false;
    TargetScope scope;
    // The scope is already open here, so a failed bind still restores the caller's framebuffer.
    if (!target.BindTarget() || !material.Bind()) return false;
    // Set after material.Bind so that these settings win over any depth or cull state the material
    // applied.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (scissor) {
        // The rasteriser skips everything outside: on a CPU renderer that is most of the cost.
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor->x, scissor->y, scissor->z, scissor->w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    const bool drawn = quad_.Draw();
    // TargetScope does not restore the scissor test, and left on it would clip later draws.
    glDisable(GL_SCISSOR_TEST);
    return drawn;
}

bool Graphics::Blit(TextureSource& source, RenderTexture& target) {
    assert(&source != &target && "Graphics::Blit: a texture cannot be copied onto itself");
    // The copy material only borrows the source for this call.
    copy_.SetTexture("_MainTex", std::shared_ptr<TextureSource>(std::shared_ptr<void>(), &source));
    const bool drawn = Blit(copy_, target);
    // Drops the borrowed pointer, which could otherwise dangle once the caller destroys source.
    copy_.SetTexture("_MainTex", nullptr);
    return drawn;
}

bool Graphics::Clear(RenderTexture& target, glm::vec4 color) {
    if (!GpuContext::IsLive()) return false;
    TargetScope scope;
    if (!target.BindTarget()) return false;
    // glClear obeys the scissor box and the write masks, and DrawQuad leaves depth writes off, so
    // all of them are reset before clearing.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | (target.HasDepth() ? GL_DEPTH_BUFFER_BIT : 0U));
    return true;
}

bool Graphics::ReadPixels(RenderTexture& source, Image& out) {
    if (!GpuContext::IsLive()) return false;
    const int width = source.Width();
    const int height = source.Height();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (source.Format() != RenderTextureFormat::Rgba8) {
        // ReadFloats opens its own TargetScope and has already put the top row first, so this
        // branch neither binds nor flips.
        if (!ReadFloats(source, floats_)) return false;
        out.width = width;
        out.height = height;
        out.pixels.resize(count * 4U);
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < 4; ++c) out.pixels[i * 4U + static_cast<std::size_t>(c)] = ToByte(floats_[i][c]);
        }
        return true;
    }
    TargetScope scope;
    if (!source.BindTarget()) return false;
    out.width = width;
    out.height = height;
    out.pixels.resize(count * 4U);
    // Rows of four-byte pixels are always a multiple of 4 long, so this alignment adds no padding
    // and the buffer can be exactly count * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    out.FlipRows();
    return true;
}

bool Graphics::ReadPixels(RenderTexture& source, std::vector<glm::vec4>& out) {
    if (!GpuContext::IsLive()) return false;
    if (source.Format() != RenderTextureFormat::Rgba8) return ReadFloats(source, out);
    const int width = source.Width();
    const int height = source.Height();
    TargetScope scope;
    if (!source.BindTarget()) return false;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // GL delivers bytes, so they land in scratch first and are then widened to floats, 255
    // becoming 1.0.
    bytes_.resize(count * 4U);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes_.data());
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c)
            out[i][c] = static_cast<float>(bytes_[i * 4U + static_cast<std::size_t>(c)]) / 255.0f;
    }
    FlipRows(out, width, height);
    return true;
}

bool Graphics::ReadFloats(RenderTexture& source, std::vector<glm::vec4>& out) {
    const int width = source.Width();
    const int height = source.Height();
    TargetScope scope;
    if (!source.BindTarget()) return false;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Each vec4 is four packed floats, which lets GL write straight into the vector on the
    // GL_FLOAT paths.
    out.resize(count);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    if (GpuContext::CanRenderFloat()) {
        glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, out.data());
    } else {
        // With only half-float targets, the driver names the pair it reads them with.
        GLint format = 0;
        GLint type = 0;
        // The answer depends on the framebuffer bound for reading, so this must come after
        // BindTarget.
        glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
        glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
        if (format != GL_RGBA || (type != GL_HALF_FLOAT && type != GL_FLOAT)) {
            Log::Error("Cannot read back half-float pixels: this GPU offers no RGBA float read format");
            return false;
        }
        if (type == GL_FLOAT) {
            glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, out.data());
        } else {
            // Four 16-bit halves per texel, unpacked one channel at a time into out.
            halves_.resize(count * 4U);
            glReadPixels(0, 0, width, height, GL_RGBA, GL_HALF_FLOAT, halves_.data());
            for (std::size_t i = 0; i < count; ++i) {
                for (int c = 0; c < 4; ++c)
                    out[i][c] = glm::unpackHalf1x16(halves_[i * 4U + static_cast<std::size_t>(c)]);
            }
        }
    }
    // All the read paths above fill out bottom row first, so one flip here serves them all.
    FlipRows(out, width, height);
    return true;
}

}  // namespace eng
