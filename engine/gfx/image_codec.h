#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/gfx/image.h"

namespace eng {

// PNG and JPEG through stb. Every failure throws GfxError naming the file (or the
// name the caller gave the bytes) and the fault. Writes go through a temporary file
// and a rename, so a failed write leaves an existing file as it was.
class ImageCodec {
public:
    // PNG or JPEG bytes to RGBA8; sourceName is only used in messages.
    static Image Decode(std::span<const std::uint8_t> bytes, std::string_view sourceName);
    static Image ReadFile(const std::filesystem::path& path);

    static std::vector<std::uint8_t> EncodePng(const Image& image);
    // JPEG has no alpha: it is dropped. quality is 1..100.
    static std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality = 90);

    static void WritePng(const std::filesystem::path& path, const Image& image);
    static void WriteJpeg(const std::filesystem::path& path, const Image& image, int quality = 90);
};

}  // namespace eng
