#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace dye {

// Per outfit and tie, a scale factor for the shirt holder, so every shirt fills the table alike.
class TShirtSizeOverride {
public:
    // Outfit id, then tie id.
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> SizeOverrideForType;

    // originalSize times the pair's factor, or originalSize when the pair has none.
    glm::vec3 OverrideSize(std::string_view outfit, std::string_view tie, glm::vec3 originalSize) const;
};

}  // namespace dye
