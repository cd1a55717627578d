#include "game/content/outfit_icon_painter.h"

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace dye {

eng::Image OutfitIconPainter::Paint(const OutfitOutline& outline, int size, glm::vec4 color) {
    eng::Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4U)};
    const float pixel = 1.0f / static_cast<float>(size);
    const glm::vec2 shadowOffset(0.012f, -0.018f);
    const glm::vec3 rim = glm::vec3(color) * 0.7f;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const glm::vec2 uv((static_cast<float>(column) + 0.5f) * pixel, 1.0f - (static_cast<float>(row) + 0.5f) * pixel);
            const float distance = outline.Distance(uv);
            const float body = std::clamp(0.5f - distance / pixel, 0.0f, 1.0f);
            const float shadow = 0.25f * std::clamp(0.5f - outline.Distance(uv - shadowOffset) / (3.0f * pixel), 0.0f, 1.0f);
            const float edge = std::clamp(1.0f - (-distance - 0.012f) / pixel, 0.0f, 1.0f);
            const glm::vec3 fill = glm::mix(glm::vec3(color), rim, edge);
            const float alpha = body + shadow * (1.0f - body);
            const glm::vec3 rgb = alpha > 0.0f ? fill * body / alpha : glm::vec3(0.0f);
            const auto at = (static_cast<std::size_t>(row) * size + column) * 4U;
            image.pixels[at] = static_cast<std::uint8_t>(rgb.r * 255.0f + 0.5f);
            image.pixels[at + 1] = static_cast<std::uint8_t>(rgb.g * 255.0f + 0.5f);
            image.pixels[at + 2] = static_cast<std::uint8_t>(rgb.b * 255.0f + 0.5f);
            image.pixels[at + 3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return image;
}

}  // namespace dye
