/*
 * Paints an icon straight from the outline's signed distance, which is negative inside the cut.
 * Both Paint overloads hand PaintWith a function from texture coordinate to cloth colour;
 * PaintWith does the edge, shadow and alpha the same way for both, so plain and dyed icons have
 * one shape.
 */
#include "game/content/outfit_icon_painter.h"

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace dye {

template <class Fill>
eng::Image OutfitIconPainter::PaintWith(const OutfitOutline& outline, int size, Fill fill) {
    eng::Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4U)};
    const float pixel = 1.0f / static_cast<float>(size);
    const glm::vec2 shadowOffset(0.012f, -0.018f);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const glm::vec2 uv((static_cast<float>(column) + 0.5f) * pixel, 1.0f - (static_cast<float>(row) + 0.5f) * pixel);
            const float distance = outline.Distance(uv);
            // Half covered on the outline itself, full half a pixel inside and none half a pixel
            // outside.
            const float body = std::clamp(0.5f - distance / pixel, 0.0f, 1.0f);
            // Looking up the point moved back by the offset draws the shape shifted right and
            // down.
            const float shadow = 0.25f * std::clamp(0.5f - outline.Distance(uv - shadowOffset) / (3.0f * pixel), 0.0f, 1.0f);
            // Full from the outline to 0.012 inside it, then gone within one more pixel.
            const float edge = std::clamp(1.0f - (-distance - 0.012f) / pixel, 0.0f, 1.0f);
            const glm::vec3 cloth = fill(uv);
            const glm::vec3 colour = glm::mix(cloth, cloth * 0.7f, edge);
            const float alpha = body + shadow * (1.0f - body);
            // The shadow is black, so it adds alpha but no colour. With body 0.5 and shadow 0.25,
            // alpha is 0.625 and the cloth colour is scaled by 0.8.
            const glm::vec3 rgb = alpha > 0.0f ? colour * body / alpha : glm::vec3(0.0f);
            const auto at = (static_cast<std::size_t>(row) * size + column) * 4U;
            // Body cannot exceed alpha, so a fill within 0..1 needs no clamp here.
            image.pixels[at] = static_cast<std::uint8_t>(rgb.r * 255.0f + 0.5f);
            image.pixels[at + 1] = static_cast<std::uint8_t>(rgb.g * 255.0f + 0.5f);
            image.pixels[at + 2] = static_cast<std::uint8_t>(rgb.b * 255.0f + 0.5f);
            image.pixels[at + 3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return image;
}

eng::Image OutfitIconPainter::Paint(const OutfitOutline& outline, int size, glm::vec4 color) {
    return PaintWith(outline, size, [colour = glm::vec3(color)](glm::vec2) { return colour; });
}

eng::Image OutfitIconPainter::Paint(const OutfitOutline& outline, int size, const eng::Image& cloth) {
    return PaintWith(outline, size, [&cloth](glm::vec2 uv) {
        // Takes the nearest texel, without blending. The cloth must have at least one, or the
        // clamp's range is empty.
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(cloth.width)), 0, cloth.width - 1);
        const int y = std::clamp(static_cast<int>((1.0f - uv.y) * static_cast<float>(cloth.height)), 0, cloth.height - 1);
        const std::uint8_t* texel = &cloth.pixels[(static_cast<std::size_t>(y) * cloth.width + x) * 4U];
        return glm::vec3(texel[0], texel[1], texel[2]) / 255.0f;
    });
}

}  // namespace dye
