#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/rect.h"
#include "engine/gfx/texture.h"
#include "engine/ui/sprite.h"

namespace dye {

// Rasterises the game's drawn sprites on the CPU: a colour function gives each pixel's straight
// colour and coverage, so shapes come from signed distances and tint well.
class SpritePainter {
public:
    struct Shadow {
        float softness = 0.0f;
        glm::vec2 offset{0.0f};
        float opacity = 0.0f;
    };

    static constexpr glm::vec3 kShadowColor{0.16f, 0.09f, 0.06f};

    SpritePainter() = delete;

    // A shape of `size` pixels; colour(p) at p, pixels from the lower-left corner.
    template <class Colour>
    static std::shared_ptr<eng::Sprite> Paint(glm::vec2 size, Colour colour) {
        return PaintWithShadow(size, Shadow{}, colour, [](glm::vec2) { return 0.0f; });
    }

    // The same with a shadow margin round it; shape(p) is the shape's signed distance for the
    // shadow. The margin is the sprite's padding, so an image's rectangle is the shape itself.
    template <class Colour, class Shape>
    static std::shared_ptr<eng::Sprite> PaintWithShadow(glm::vec2 size, const Shadow& shadow, Colour colour,
                                                        Shape shape) {
        const float margin =
            std::ceil(shadow.softness + std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y)));
        const int width = static_cast<int>(std::ceil(size.x) + 2.0f * margin);
        const int height = static_cast<int>(std::ceil(size.y) + 2.0f * margin);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
        for (int y = 0; y < height; ++y) {
            const std::size_t row = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4U;
            for (int x = 0; x < width; ++x) {
                const glm::vec2 p(static_cast<float>(x) + 0.5f - margin, static_cast<float>(y) + 0.5f - margin);
                const glm::vec4 front = colour(p);
                const float shade =
                    shadow.opacity > 0.0f
                        ? shadow.opacity * (1.0f - SmoothStep(-shadow.softness, shadow.softness, shape(p - shadow.offset)))
                        : 0.0f;
                const float alpha = front.a + shade * (1.0f - front.a);
                const glm::vec3 rgb = shade > 0.0f && alpha > 0.0f
                                          ? (glm::vec3(front) * front.a + kShadowColor * shade * (1.0f - front.a)) / alpha
                                          : glm::vec3(front);
                std::uint8_t* pixel = &pixels[row + static_cast<std::size_t>(x) * 4U];
                for (int channel = 0; channel < 3; ++channel) pixel[channel] = ToByte(rgb[channel]);
                pixel[3] = ToByte(alpha);
            }
        }
        auto texture = std::make_shared<eng::Texture>(width, height, pixels);
        return std::make_shared<eng::Sprite>(
            texture, eng::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, glm::vec4(0.0f),
            glm::vec4(margin));
    }

private:
    static float SmoothStep(float edge0, float edge1, float x) {
        const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    }
    static std::uint8_t ToByte(float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    }
};

}  // namespace dye
