/*
 * Opens the file in binary, so line endings stay as stored; an empty file gives an empty string,
 * not nullopt.
 */
#include "game/content/content_file.h"

#include <fstream>
#include <sstream>

namespace dye {

std::optional<std::string> ReadContentFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return text.str();
}

}  // namespace dye
