/*
 * Builds the gallery's paths from the data directory and decides whether a path read from a file
 * names one of its images. The check works on text alone and does not look at the disk.
 */
#include "game/storage/gallery_directories.h"

#include <algorithm>

namespace dye {

GalleryDirectories::GalleryDirectories(const std::filesystem::path& dataDirectory)
    : levels_(dataDirectory / LevelsKey),
      painted_(dataDirectory / PaintedKey),
      thumbsnail_(dataDirectory / ThumbsnailKey),
      selfie_(dataDirectory / SelfieKey) {}

std::string GalleryDirectories::JsonName(int index) { return std::to_string(index) + ".json"; }

std::string GalleryDirectories::JpgName(int index) { return std::to_string(index) + ".jpg"; }

bool GalleryDirectories::IsIndexedImage(const std::filesystem::path& path, const std::filesystem::path& directory) {
    // Normalising first makes "a/./b" and "a/b" compare equal.
    if (path.parent_path().lexically_normal() != directory.lexically_normal()) return false;
    const std::string name = path.filename().string();
    constexpr std::string_view kExtension = ".jpg";
    if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) return false;
    const std::string_view digits(name.data(), name.size() - kExtension.size());
    // "0.jpg" and "12.jpg" pass; "012.jpg" fails, and ".jpg" was already turned away for having no
    // digits.
    if (digits.size() > 1 && digits.front() == '0') return false;
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace dye
