#pragma once

#include <cstdint>
#include <string_view>

#include "engine/gfx/texture_source.h"

namespace eng {

// R16F holds one scalar per texel (a pressure, say); shaders sample it as (r, 0, 0, 1).
enum class RenderTextureFormat { Rgba8, Rgba16F, R16F };

std::string_view ToString(RenderTextureFormat format);

// A colour target with its framebuffer (and a depth buffer on request), created on
// first use with a live context and cleared to transparent black then. The half-float
// formats need EXT_color_buffer_half_float or EXT_color_buffer_float; without them
// first use throws GfxError saying so. Row 0 of the target is its bottom row.
class RenderTexture : public TextureSource {
public:
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::Rgba8, bool depth = false);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Whether the live context can render into the format; false without a context.
    static bool IsSupported(RenderTextureFormat format);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    RenderTextureFormat Format() const { return format_; }
    bool HasDepth() const { return depth_; }

    bool Bind(int unit) override;
    // Binds the framebuffer for drawing and sets the viewport to the whole target.
    bool BindTarget();

private:
    bool EnsureCreated();
    void Release();

    int width_;
    int height_;
    RenderTextureFormat format_;
    bool depth_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    unsigned depthBuffer_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace eng
