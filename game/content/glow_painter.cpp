/*
 * Fills an image pixel by pixel on the CPU. The distance from the centre sets a base alpha and a
 * tint that warms towards the middle, then the strongest sparkle at that point is laid over both.
 * Nothing is kept between calls, so the result depends on the arguments and the constants here
 * alone.
 */
#include "game/content/glow_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace dye {
namespace {

constexpr float kGlowAlpha = 0.9f;

struct Sparkle {
    glm::vec2 at;  // in the oval's units, -1..1 across and up
    float size;
};

// Round her head and shoulders, where the eye goes first.
constexpr std::array<Sparkle, 7> kSparkles = {{{{-0.72f, 0.52f}, 0.15f},
                                               {{0.7f, 0.62f}, 0.12f},
                                               {{0.58f, 0.05f}, 0.09f},
                                               {{-0.6f, -0.12f}, 0.1f},
                                               {{-0.35f, 0.86f}, 0.08f},
                                               {{0.3f, 0.92f}, 0.1f},
                                               {{0.82f, -0.45f}, 0.07f}}};

// A four-pointed star: thin rays along the axes and a bright core.
float Star(glm::vec2 p, float size) {
    // Dividing by the size puts the ray tips at 1. With size 0.1, the point (0.05, 0) becomes
    // (0.5, 0): the ray gives 0.5, the core 1 - 1.5 clamps to 0, so the star is 0.5 there.
    const glm::vec2 a = glm::abs(p) / size;
    // A ray fades eight times faster across than along, which keeps it thin.
    const float rays = std::max(std::clamp(1.0f - a.x - 8.0f * a.y, 0.0f, 1.0f), std::clamp(1.0f - a.y - 8.0f * a.x, 0.0f, 1.0f));
    const float core = std::clamp(1.0f - glm::length(a) * 3.0f, 0.0f, 1.0f);
    return std::max(rays, core);
}

}  // namespace

eng::Image GlowPainter::Paint(glm::vec3 colour, int width, int height) {
    eng::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4U)};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Both axes run -1..1 whatever the picture's shape, so the unit circle below becomes
            // an oval when width and height differ.
            const glm::vec2 p(2.0f * (static_cast<float>(column) + 0.5f) / static_cast<float>(width) - 1.0f,
                              1.0f - 2.0f * (static_cast<float>(row) + 0.5f) / static_cast<float>(height));
            const float r = glm::length(p);
            const float fall = std::clamp(1.0f - r, 0.0f, 1.0f);
            // Falls as the 1.5th power: halfway out, 0.9 * 0.354 gives about 0.32.
            float alpha = kGlowAlpha * std::sqrt(fall) * fall;
            glm::vec3 rgb = glm::mix(colour, glm::vec3(1.0f, 0.97f, 0.86f), fall * fall);
            float sparkle = 0.0f;
            for (const Sparkle& s : kSparkles) sparkle = std::max(sparkle, Star(p - s.at, s.size));
            rgb = glm::mix(rgb, glm::vec3(1.0f, 0.95f, 0.7f), sparkle);
            // The larger alpha wins, so a sparkle's rays still show beyond the oval's edge, where
            // the glow itself is 0.
            alpha = std::max(alpha, sparkle);
            const auto at = (static_cast<std::size_t>(row) * width + column) * 4U;
            for (int k = 0; k < 3; ++k) image.pixels[at + k] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[k], 0.0f, 1.0f) * 255.0f));
            image.pixels[at + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

}  // namespace dye
