/*
 * Keeps an RGBA8 image in memory and copies it to a GL texture when bound. SetPixels and SetImage
 * change only the memory copy and raise flags; the next Bind sees them and runs Upload, so edits
 * need no live context and several between two binds cost one upload. The memory copy also refills
 * the texture when the context has been replaced.
 */
#include "engine/gfx/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/gfx/gfx_error.h"
#include "engine/gfx/gpu_context.h"
#include "engine/gfx/image_codec.h"

namespace eng {
namespace {

// Each image passes through here before it is stored, so Upload can rely on the buffer matching
// the width and height.
Image Checked(Image image) {
    if (!image.IsValid()) {
        throw GfxError("Texture: the image is empty or its pixel buffer does not match " + std::to_string(image.width) +
                       "x" + std::to_string(image.height) + " RGBA8");
    }
    return image;
}

Image FromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    Image image;
    image.width = width;
    image.height = height;
    // The size is not compared here; the constructor this feeds runs Checked on the result.
    image.pixels.assign(rgba.begin(), rgba.end());
    return image;
}

}  // namespace

Texture::Texture(Image image) : image_(Checked(std::move(image))) {}

Texture::Texture(int width, int height, std::span<const std::uint8_t> rgba)
    : Texture(FromPixels(width, height, rgba)) {}

Texture::~Texture() {
    // A texture from an earlier context is left alone, since its id may belong to something else
    // now.
    if (texture_ != 0 && generation_ == GpuContext::Generation()) glDeleteTextures(1, &texture_);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path) {
    return std::make_shared<Texture>(ImageCodec::ReadFile(path));
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, std::string_view sourceName) {
    return std::make_shared<Texture>(ImageCodec::Decode(bytes, sourceName));
}

// One texture shared by all callers, so changing its pixels would show everywhere it is used.
const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        auto texture = std::make_shared<Texture>(1, 1, pixel);
        // One texel reads the same either way, and software renderers sample points far faster.
        texture->SetFilter(FilterMode::Point);
        return texture;
    }();
    return white;
}

void Texture::SetPixels(std::span<const std::uint8_t> rgba) {
    assert(rgba.size() == image_.pixels.size() && "Texture::SetPixels: the size must stay the same; use SetImage");
    std::copy(rgba.begin(), rgba.end(), image_.pixels.begin());
    // sizeChanged_ stays as it is, which lets Upload write into the existing storage.
    pixelsDirty_ = true;
}

void Texture::SetImage(Image image) {
    // Checked throws before the assignment, so a bad image leaves the old one in place.
    image_ = Checked(std::move(image));
    pixelsDirty_ = true;
    sizeChanged_ = true;
}

bool Texture::Bind(int unit) {
    if (!GpuContext::IsLive()) return false;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    bool created = false;
    if (texture_ == 0 || generation_ != GpuContext::Generation()) {
        glGenTextures(1, &texture_);
        generation_ = GpuContext::Generation();
        pixelsDirty_ = true;
        // A new texture name has no storage yet, so the first upload must allocate with
        // glTexImage2D.
        sizeChanged_ = true;
        created = true;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    ApplySampler(created);
    if (pixelsDirty_) Upload();
    return true;
}

void Texture::Upload() {
    // GL's first row is the bottom one.
    const std::size_t rowBytes = static_cast<std::size_t>(image_.width) * 4U;
    // A member buffer, so repeated uploads of one size reuse its memory. Row y goes to row height
    // - 1 - y: in a 2x3 image a row is 8 bytes and row 0 lands at byte 16.
    flipped_.resize(image_.pixels.size());
    for (int y = 0; y < image_.height; ++y) {
        const auto source = image_.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
        std::copy(
            source, source + static_cast<std::ptrdiff_t>(rowBytes),
            flipped_.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(image_.height - 1 - y)));
    }
    // RGBA8 rows are multiples of 4 bytes, so this alignment adds no padding; it is set each time
    // because other uploads may have changed it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (sizeChanged_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped_.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image_.width, image_.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        flipped_.data());
    }
    pixelsDirty_ = false;
    sizeChanged_ = false;
}

}  // namespace eng
