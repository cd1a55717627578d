/*
 * Looks up the outfit, then the tie, without building strings from the views; a miss at either
 * level returns the size unscaled.
 */
#include "game/workshop/t_shirt_size_override.h"

namespace dye {

glm::vec3 TShirtSizeOverride::OverrideSize(std::string_view outfit, std::string_view tie, glm::vec3 originalSize) const {
    const auto byOutfit = SizeOverrideForType.find(outfit);
    if (byOutfit == SizeOverrideForType.end()) return originalSize;
    const auto byTie = byOutfit->second.find(tie);
    return byTie == byOutfit->second.end() ? originalSize : originalSize * byTie->second;
}

}  // namespace dye
