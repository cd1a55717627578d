#pragma once

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/ui/sprite.h"

namespace eng {

// White shapes drawn at run time, so panels and buttons need no image files: images
// tint them with their colour. Sizes are texture pixels, which are canvas units at a
// pixels-per-unit multiplier of 1. A shadow lies in the sprite's padding, outside the
// image's rectangle, and stays dark whatever the tint. Every call draws a new texture:
// make each shape once and share the sprite.
class ShapeSprites {
public:
    struct Shadow {
        float Softness = 14.0f;  // blur distance, pixels
        glm::vec2 Offset{0.0f, -7.0f};
        float Opacity = 0.28f;
    };

    ShapeSprites() = delete;

    // Corners of the given radius and a stretchable middle: for sliced images.
    static std::shared_ptr<Sprite> RoundedRect(float radius, std::optional<Shadow> shadow = std::nullopt);
    // Round ends of half the height: for sliced images up to that height (taller
    // images keep round corners of that radius).
    static std::shared_ptr<Sprite> Pill(float height, std::optional<Shadow> shadow = std::nullopt);
    // For simple images.
    static std::shared_ptr<Sprite> Circle(float diameter, std::optional<Shadow> shadow = std::nullopt);
    // Five points, one straight up, with softly rounded tips: for simple images.
    static std::shared_ptr<Sprite> Star(float diameter, std::optional<Shadow> shadow = std::nullopt);
    // Signed distance from p (relative to the centre) to a five-pointed star of outer radius r, one
    // point up, its inner corners at innerRatio of the way in, for artwork that cuts its own stars.
    static float StarDistance(glm::vec2 p, float r, float innerRatio);
};

}  // namespace eng
