/*
 * Draws icons from signed distances, negative inside a shape. Each painter hands over a function
 * from a point to a colour; where a mark has several shapes, min joins them and max with a negated
 * distance cuts one out of another. The result becomes the alpha of plain white. Positions and
 * radii are fractions of the size, so the proportions hold at any size.
 */
#include "game/content/shop_icon_painter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/ui/signed_distance.h"
#include "game/ui/sprite_painter.h"

namespace dye {

namespace {

// The half size includes the rounding: the box shrinks by the radius, then the distance grows back
// by it. The min term keeps the inside negative.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

glm::vec4 White(float distance) { return {1.0f, 1.0f, 1.0f, SignedDistance::Cover(distance)}; }

}  // namespace

std::shared_ptr<eng::Sprite> ShopIconPainter::Play(float size) {
    return SpritePainter::Paint({size, size}, [size](glm::vec2 p) {
        const float s = size;
        return White(SignedDistance::Triangle(p, {s * 0.3f, s * 0.18f}, {s * 0.84f, s * 0.5f}, {s * 0.3f, s * 0.82f}));
    });
}

std::shared_ptr<eng::Sprite> ShopIconPainter::Shop(float size) {
    // A stall: a scalloped awning over a counter.
    return SpritePainter::Paint({size, size}, [size](glm::vec2 p) {
        const float s = size;
        float d = RoundedBox(p, {s * 0.5f, s * 0.3f}, {s * 0.34f, s * 0.2f}, s * 0.04f);
        d = std::max(d, -RoundedBox(p, {s * 0.5f, s * 0.24f}, {s * 0.1f, s * 0.14f}, s * 0.02f));
        d = std::min(d, RoundedBox(p, {s * 0.5f, s * 0.7f}, {s * 0.42f, s * 0.12f}, s * 0.03f));
        for (int k = 0; k < 4; ++k) {
            // Radius 0.105 at steps of 0.21 makes the scallops touch and span the slab's width
            // exactly; they reach down to 0.475, joining it to the stall below, whose top is at
            // 0.5.
            d = std::min(d, Circle(p, {s * (0.185f + 0.21f * static_cast<float>(k)), s * 0.58f}, s * 0.105f));
        }
        return White(d);
    });
}

std::shared_ptr<eng::Sprite> ShopIconPainter::Box(float size) {
    // A gift box: its lid, body and the ribbon cut out of both.
    return SpritePainter::Paint({size, size}, [size](glm::vec2 p) {
        const float s = size;
        float d = std::min(RoundedBox(p, {s * 0.5f, s * 0.34f}, {s * 0.32f, s * 0.24f}, s * 0.04f),
                           RoundedBox(p, {s * 0.5f, s * 0.66f}, {s * 0.38f, s * 0.08f}, s * 0.03f));
        // Cut before the bow's loops are added: the strip reaches up to 0.85 and would bite into
        // them, as they start at 0.72.
        d = std::max(d, -RoundedBox(p, {s * 0.5f, s * 0.45f}, {s * 0.045f, s * 0.4f}, 0.0f));
        d = std::min(d, std::max(Circle(p, {s * 0.4f, s * 0.82f}, s * 0.1f), -Circle(p, {s * 0.4f, s * 0.82f}, s * 0.05f)));
        d = std::min(d, std::max(Circle(p, {s * 0.6f, s * 0.82f}, s * 0.1f), -Circle(p, {s * 0.6f, s * 0.82f}, s * 0.05f)));
        return White(d);
    });
}

std::shared_ptr<eng::Sprite> ShopIconPainter::ComingSoon(float size) {
    return SpritePainter::Paint({size, size}, [size](glm::vec2 p) {
        const float s = size;
        float d = std::max(Circle(p, {s * 0.5f, s * 0.5f}, s * 0.44f), -Circle(p, {s * 0.5f, s * 0.5f}, s * 0.37f));
        for (int k = 0; k < 3; ++k) d = std::min(d, Circle(p, {s * (0.3f + 0.2f * static_cast<float>(k)), s * 0.5f}, s * 0.065f));
        return White(d);
    });
}

}  // namespace dye
