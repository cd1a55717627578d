/*
 * Creates a texture with its framebuffer on first use and recreates both when the GL context has
 * been replaced. Bind and BindTarget both go through EnsureCreated, which creates nothing while
 * the names belong to the current generation; the first sets the texture up for sampling, the
 * second directs drawing into it. Pixels live only on the GPU, so a recreated texture starts
 * cleared.
 */
#include "engine/gfx/render_texture.h"

#include <GLES3/gl3.h>

#include <cassert>
#include <string>

#include "engine/gfx/gfx_error.h"
#include "engine/gfx/gpu_context.h"

namespace eng {

std::string_view ToString(RenderTextureFormat format) {
    switch (format) {
        case RenderTextureFormat::Rgba8: return "RGBA8";
        case RenderTextureFormat::Rgba16F: return "RGBA16F";
        case RenderTextureFormat::R16F: return "R16F";
    }
    return "RGBA8";
}

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format, bool depth)
    : width_(width), height_(height), format_(format), depth_(depth) {
    assert(width > 0 && height > 0 && "RenderTexture: the size must be positive");
}

RenderTexture::~RenderTexture() { Release(); }

// Without a live context the answer is false for every format, so it says nothing about the GPU
// until there is one.
bool RenderTexture::IsSupported(RenderTextureFormat format) {
    if (!GpuContext::IsLive()) return false;
    return format == RenderTextureFormat::Rgba8 || GpuContext::CanRenderHalfFloat();
}

void RenderTexture::Release() {
    // Names from an earlier context are forgotten without a delete call, which could hit unrelated
    // objects in the current one.
    if (generation_ == GpuContext::Generation() && generation_ != 0) {
        if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
        if (depthBuffer_ != 0) glDeleteRenderbuffers(1, &depthBuffer_);
        if (texture_ != 0) glDeleteTextures(1, &texture_);
    }
    texture_ = 0;
    framebuffer_ = 0;
    depthBuffer_ = 0;
    generation_ = 0;
}

bool RenderTexture::EnsureCreated() {
    if (!GpuContext::IsLive()) return false;
    if (texture_ != 0 && generation_ == GpuContext::Generation()) return true;
    Release();
    const std::string description = std::to_string(width_) + "x" + std::to_string(height_) + " " +
                                    std::string(ToString(format_)) + " render texture";
    if (!IsSupported(format_)) {
        throw GfxError("Cannot create a " + description +
                       ": this GPU has neither EXT_color_buffer_half_float nor EXT_color_buffer_float");
    }
    // Creation can happen in the middle of a pass that draws elsewhere, so the framebuffer binding
    // is put back afterwards.
    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);

    // Set before any name is generated, because Release deletes only for a matching generation and
    // the failure path below relies on it.
    generation_ = GpuContext::Generation();
    glGenTextures(1, &texture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    switch (format_) {
        case RenderTextureFormat::Rgba8:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            break;
        case RenderTextureFormat::Rgba16F:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width_, height_, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
            break;
        case RenderTextureFormat::R16F:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, width_, height_, 0, GL_RED, GL_HALF_FLOAT, nullptr);
            break;
    }
    ApplySampler(true);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (depth_) {
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // New storage has undefined contents. glClear obeys the scissor and the write masks, so
        // both are opened first to reach every pixel and channel.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClearDepthf(1.0f);
        glClear(GL_COLOR_BUFFER_BIT | (depth_ ? GL_DEPTH_BUFFER_BIT : 0U));
    }
    // Restored before Release, since deleting the bound framebuffer would reset the binding to 0.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        throw GfxError("Cannot create a " + description + ": the framebuffer is incomplete (status " +
                       std::to_string(status) + ")");
    }
    return true;
}

bool RenderTexture::Bind(int unit) {
    if (!EnsureCreated()) return false;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
    ApplySampler(false);
    return true;
}

bool RenderTexture::BindTarget() {
    if (!EnsureCreated()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is context state and does not follow the framebuffer. Neither is restored here;
    // the caller must set both again for its next target.
    glViewport(0, 0, width_, height_);
    return true;
}

}  // namespace eng
