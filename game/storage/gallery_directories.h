#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dye {

// Where the gallery keeps its files, under the data directory: "completed"/N.json for each stored
// shirt and "painted", "thumbsnail" and "selfie"/N.jpg for its images. Names are built from integer
// indices only; a name read back from a file is accepted only in that form.
class GalleryDirectories {
public:
    static constexpr std::string_view LevelsKey = "completed";
    static constexpr std::string_view PaintedKey = "painted";
    static constexpr std::string_view ThumbsnailKey = "thumbsnail";
    static constexpr std::string_view SelfieKey = "selfie";

    GalleryDirectories() = default;
    explicit GalleryDirectories(const std::filesystem::path& dataDirectory);

    const std::filesystem::path& LevelsPath() const { return levels_; }
    const std::filesystem::path& PaintedPath() const { return painted_; }
    const std::filesystem::path& ThumbsnailPath() const { return thumbsnail_; }
    const std::filesystem::path& SelfiePath() const { return selfie_; }

    static std::string JsonName(int index);
    static std::string JpgName(int index);

    // Whether path is directory/N.jpg, N a decimal integer without sign or leading zeros.
    static bool IsIndexedImage(const std::filesystem::path& path, const std::filesystem::path& directory);

private:
    std::filesystem::path levels_;
    std::filesystem::path painted_;
    std::filesystem::path thumbsnail_;
    std::filesystem::path selfie_;
};

}  // namespace dye
