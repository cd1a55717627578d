#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/texture_source.h"

namespace eng {

// An RGBA8 texture that keeps its pixels on the CPU (top row first) and uploads them
// when first bound with a live context, again after every change, and again in a
// new context. Texture coordinate (0, 0) is the image's lower-left corner.
class Texture : public TextureSource {
public:
    // Throws GfxError when the image is empty or its buffer does not match its size.
    explicit Texture(Image image);
    Texture(int width, int height, std::span<const std::uint8_t> rgba);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Throw GfxError naming the file (or sourceName) and the fault.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path);
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string_view sourceName);

    // 1x1 opaque white: what a sampler without a texture reads.
    static const std::shared_ptr<Texture>& White();

    int Width() const override { return image_.width; }
    int Height() const override { return image_.height; }
    const Image& GetImage() const { return image_; }

    // Same size as now, RGBA8, top row first.
    void SetPixels(std::span<const std::uint8_t> rgba);
    // Any size; throws GfxError like the constructor.
    void SetImage(Image image);

    bool Bind(int unit) override;

private:
    void Upload();

    Image image_;
    unsigned texture_ = 0;
    std::uint64_t generation_ = 0;
    bool pixelsDirty_ = true;
    bool sizeChanged_ = true;
};

}  // namespace eng
