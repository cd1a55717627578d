/*
 * Converts between encoded image bytes and RGBA8 pixels, in memory or on disk. Reading loads the
 * whole file and passes it to Decode. Writing checks the image, encodes it fully in memory and
 * only then touches the disk, so an encoding failure creates no file.
 */
#include "engine/gfx/image_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/gfx/gfx_error.h"

namespace eng {
namespace {

// stb may call this many times for one image, each time with the next chunk; context is the output
// vector passed to the encoder.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Guards the encoders, which take a bare pointer and would read past a pixel buffer shorter than
// the stated size.
void CheckImage(const Image& image, std::string_view what) {
    if (!image.IsValid()) {
        throw GfxError(std::string(what) + ": the image is empty or its pixel buffer does not match " +
                       std::to_string(image.width) + "x" + std::to_string(image.height) + " RGBA8");
    }
}

void WriteAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path temporary = path;
    // Appending to the full path keeps the temporary file in the target's folder, so the rename
    // does not cross file systems: a.png is written as a.png.tmp.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw GfxError("Cannot write image " + path.string() + ": " + std::strerror(errno));
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows up in the check below and not
        // unnoticed in the destructor.
        out.flush();
        if (!out) {
            // Copied before close and remove, either of which may change errno.
            const std::string reason = std::strerror(errno);
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw GfxError("Cannot write image " + path.string() + ": " + reason);
        }
    }
    std::error_code error;
    // The inner block has ended, so the stream is closed before its file is renamed.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // A separate code keeps a failed clean-up from replacing the rename error that gets
        // reported.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw GfxError("Cannot write image " + path.string() + ": " + error.message());
    }
}

}  // namespace

Image ImageCodec::Decode(std::span<const std::uint8_t> bytes, std::string_view sourceName) {
    if (bytes.empty()) throw GfxError(std::string(sourceName) + ": no image data");
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw GfxError(std::string(sourceName) + ": image data too large");
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (decoded == nullptr) {
        const char* reason = stbi_failure_reason();
        throw GfxError(std::string(sourceName) + ": not a readable PNG or JPEG image (" +
                       (reason != nullptr ? reason : "unknown fault") + ")");
    }
    Image image;
    image.width = width;
    image.height = height;
    // ByteSize works from width and height, so both must be set first; a 2x3 image copies 24
    // bytes.
    image.pixels.assign(decoded, decoded + image.ByteSize());
    stbi_image_free(decoded);
    return image;
}

Image ImageCodec::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GfxError("Cannot read image " + path.string() + ": " + std::strerror(errno));
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw GfxError("Cannot read image " + path.string() + ": read failed");
    return Decode(bytes, path.string());
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& image) {
    CheckImage(image, "PNG encoding");
    std::vector<std::uint8_t> out;
    // The last argument is the row stride in bytes, four per pixel with no padding.
    if (stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4) ==
        0) {
        throw GfxError("PNG encoding failed");
    }
    return out;
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
    CheckImage(image, "JPEG encoding");
    if (quality < 1 || quality > 100)
        throw GfxError("JPEG encoding: quality " + std::to_string(quality) + " is outside 1..100");
    std::vector<std::uint8_t> out;
    if (stbi_write_jpg_to_func(AppendBytes, &out, image.width, image.height, 4, image.pixels.data(), quality) == 0) {
        throw GfxError("JPEG encoding failed");
    }
    return out;
}

void ImageCodec::WritePng(const std::filesystem::path& path, const Image& image) {
    // EncodePng checks again, but checking here first lets the error name the file.
    CheckImage(image, path.string());
    WriteAtomically(path, EncodePng(image));
}

void ImageCodec::WriteJpeg(const std::filesystem::path& path, const Image& image, int quality) {
    CheckImage(image, path.string());
    // Repeats EncodeJpeg's range check for the same reason, so that the message carries the path.
    if (quality < 1 || quality > 100) {
        throw GfxError("Cannot write image " + path.string() + ": JPEG quality " + std::to_string(quality) +
                       " is outside 1..100");
    }
    WriteAtomically(path, EncodeJpeg(image, quality));
}

}  // namespace eng
