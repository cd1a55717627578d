#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dye {

// The whole of a content file, or nothing when it cannot be read; each loader names the fault
// in its own error.
std::optional<std::string> ReadContentFile(const std::filesystem::path& file);

}  // namespace dye
