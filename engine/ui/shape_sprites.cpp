#include "engine/ui/shape_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/gfx/texture.h"

namespace eng {
namespace {

// Signed distance from p (relative to the centre) to a rounded rectangle.
float RoundedRectDistance(glm::vec2 p, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p) - (half - glm::vec2(radius));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

std::shared_ptr<Sprite> Draw(glm::vec2 shape, float radius, const std::optional<ShapeSprites::Shadow>& shadow,
                             bool sliced) {
    radius = std::clamp(radius, 0.0f, std::min(shape.x, shape.y) * 0.5f);
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    if (shadow) {
        const float soft = std::max(shadow->Softness, 0.5f);
        left = std::ceil(soft + std::max(0.0f, -shadow->Offset.x));
        right = std::ceil(soft + std::max(0.0f, shadow->Offset.x));
        bottom = std::ceil(soft + std::max(0.0f, -shadow->Offset.y));
        top = std::ceil(soft + std::max(0.0f, shadow->Offset.y));
    }
    const int width = static_cast<int>(left + shape.x + right);
    const int height = static_cast<int>(bottom + shape.y + top);
    const glm::vec2 centre(left + shape.x * 0.5f, bottom + shape.y * 0.5f);
    const glm::vec2 half = shape * 0.5f;

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4U;
        for (int x = 0; x < width; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float coverage = std::clamp(0.5f - RoundedRectDistance(p - centre, half, radius), 0.0f, 1.0f);
            float shade = 0.0f;
            if (shadow) {
                const float distance = RoundedRectDistance(p - centre - shadow->Offset, half, radius);
                shade = shadow->Opacity * (1.0f - SmoothStep(-shadow->Softness, shadow->Softness, distance));
            }
            const float alpha = coverage + shade * (1.0f - coverage);
            // Straight alpha: the shape is white, the shadow a warm near-black; fully clear
            // pixels stay white so filtering at the shape's edge does not darken it.
            const float white = alpha > 0.0f ? coverage / alpha : 1.0f;
            std::uint8_t* pixel = &pixels[row + static_cast<std::size_t>(x) * 4U];
            pixel[0] = static_cast<std::uint8_t>(std::lround(40.0f + 215.0f * white));
            pixel[1] = static_cast<std::uint8_t>(std::lround(26.0f + 229.0f * white));
            pixel[2] = static_cast<std::uint8_t>(std::lround(22.0f + 233.0f * white));
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    auto texture = std::make_shared<Texture>(width, height, pixels);
    const float corner = std::ceil(radius);
    const glm::vec4 border =
        sliced ? glm::vec4(left + corner, bottom + corner, right + corner, top + corner) : glm::vec4(0.0f);
    return std::make_shared<Sprite>(texture, Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
                                    border, glm::vec4(left, bottom, right, top));
}

}  // namespace

std::shared_ptr<Sprite> ShapeSprites::RoundedRect(float radius, std::optional<Shadow> shadow) {
    const float side = 2.0f * std::ceil(std::max(radius, 0.0f)) + 2.0f;
    return Draw({side, side}, radius, shadow, true);
}

std::shared_ptr<Sprite> ShapeSprites::Pill(float height, std::optional<Shadow> shadow) {
    const float side = std::ceil(std::max(height, 2.0f) * 0.5f) * 2.0f;
    return Draw({side + 2.0f, side}, side * 0.5f, shadow, true);
}

std::shared_ptr<Sprite> ShapeSprites::Circle(float diameter, std::optional<Shadow> shadow) {
    const float side = std::ceil(std::max(diameter, 1.0f));
    return Draw({side, side}, side * 0.5f, shadow, false);
}

}  // namespace eng
