/*
 * Draws shapes into RGBA textures by evaluating a signed distance, negative inside, at each pixel
 * centre. The public makers choose a size and a distance function; Draw adds room for the shadow,
 * fills the pixels and wraps the texture in a Sprite with matching border and padding. Rounded
 * rectangles, pills and circles share one distance function, while the star has its own.
 */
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
    // Symmetry folds p into one quadrant, where it is measured from the centre of the corner's
    // arc. With half size 10 and radius 4, the point (10, 0) gives q = (4, -6) and a distance of
    // 0, and the centre gives -10.
    const glm::vec2 q = glm::abs(p) - (half - glm::vec2(radius));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}


// Rasterises the shape whose signed distance from its centre distance(p) gives, with the shadow in the
// sprite's padding; a sliced sprite keeps corners of the radius unstretched.
template <class Distance>
std::shared_ptr<Sprite> Draw(glm::vec2 shape, float radius, const std::optional<ShapeSprites::Shadow>& shadow,
                             bool sliced, const Distance& distance) {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    if (shadow) {
        const float soft = std::max(shadow->Softness, 0.5f);
        // Each side gets the blur plus whatever the offset adds in that direction. The default
        // shadow needs 14 left, right and above, and 21 below. Rounding up to whole pixels keeps
        // the shape on the pixel grid.
        left = std::ceil(soft + std::max(0.0f, -shadow->Offset.x));
        right = std::ceil(soft + std::max(0.0f, shadow->Offset.x));
        bottom = std::ceil(soft + std::max(0.0f, -shadow->Offset.y));
        top = std::ceil(soft + std::max(0.0f, shadow->Offset.y));
    }
    const int width = static_cast<int>(left + shape.x + right);
    const int height = static_cast<int>(bottom + shape.y + top);
    const glm::vec2 centre(left + shape.x * 0.5f, bottom + shape.y * 0.5f);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    for (int y = 0; y < height; ++y) {
        // y counts up from the bottom while the buffer starts with the top row, so y = 0 fills the
        // last row.
        const std::size_t row = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4U;
        for (int x = 0; x < width; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Gives an edge one pixel wide: half covered at distance 0, full from half a pixel
            // inside, clear from half a pixel outside.
            const float coverage = std::clamp(0.5f - distance(p - centre), 0.0f, 1.0f);
            float shade = 0.0f;
            if (shadow) {
                const float away = distance(p - centre - shadow->Offset);
                // The shadow is the same shape shifted, at half its opacity along the edge and
                // fading to nothing at Softness outside it, which is the room the padding leaves.
                shade = shadow->Opacity * (1.0f - SmoothStep(-shadow->Softness, shadow->Softness, away));
            }
            // The shape lies over the shadow: coverage 0.5 and shade 0.28 give an alpha of 0.64,
            // of which white makes up about 0.78.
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
    // Borders count from the region's edge, so they include the padding. Radius 12 with the
    // default shadow gives 26 on the left, 14 of it padding.
    const glm::vec4 border =
        sliced ? glm::vec4(left + corner, bottom + corner, right + corner, top + corner) : glm::vec4(0.0f);
    return std::make_shared<Sprite>(texture, Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
                                    border, glm::vec4(left, bottom, right, top));
}

std::shared_ptr<Sprite> DrawRoundedRect(glm::vec2 shape, float radius, const std::optional<ShapeSprites::Shadow>& shadow,
                                        bool sliced) {
    // A radius over half the shorter side would make the corner arcs overlap.
    radius = std::clamp(radius, 0.0f, std::min(shape.x, shape.y) * 0.5f);
    const glm::vec2 half = shape * 0.5f;
    return Draw(shape, radius, shadow, sliced, [&](glm::vec2 p) { return RoundedRectDistance(p, half, radius); });
}

}  // namespace

std::shared_ptr<Sprite> ShapeSprites::RoundedRect(float radius, std::optional<Shadow> shadow) {
    // Two pixels remain between the corners as the part that stretches: radius 12 gives a side of
    // 26.
    const float side = 2.0f * std::ceil(std::max(radius, 0.0f)) + 2.0f;
    return DrawRoundedRect({side, side}, radius, shadow, true);
}

std::shared_ptr<Sprite> ShapeSprites::Pill(float height, std::optional<Shadow> shadow) {
    // Rounded up to an even number so that the radius is whole and equals the border: a height of
    // 15 becomes 16 with radius 8. The width has two more pixels to stretch.
    const float side = std::ceil(std::max(height, 2.0f) * 0.5f) * 2.0f;
    return DrawRoundedRect({side + 2.0f, side}, side * 0.5f, shadow, true);
}

std::shared_ptr<Sprite> ShapeSprites::Circle(float diameter, std::optional<Shadow> shadow) {
    const float side = std::ceil(std::max(diameter, 1.0f));
    return DrawRoundedRect({side, side}, side * 0.5f, shadow, false);
}

// After Inigo Quilez's star distance.
float ShapeSprites::StarDistance(glm::vec2 p, float r, float innerRatio) {
    const glm::vec2 k1(0.809016994f, -0.587785252f);
    const glm::vec2 k2(-k1.x, k1.y);
    // Mirroring across the star's symmetry lines folds its ten half-edges onto one, so a single
    // segment has to be measured. The folds must run in this order, before the origin moves to the
    // tip.
    p.x = std::abs(p.x);
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= r;
    // Direction from the tip to the inner corner, which lies 36 degrees round at innerRatio * r
    // from the centre. It is scaled for a radius of 1, which is why h runs up to r.
    const glm::vec2 ba = innerRatio * glm::vec2(-k1.y, k1.x) - glm::vec2(0.0f, 1.0f);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, r);
    const float side = p.y * ba.x - p.x * ba.y;
    return glm::length(p - ba * h) * (side < 0.0f ? -1.0f : 1.0f);
}

std::shared_ptr<Sprite> ShapeSprites::Star(float diameter, std::optional<Shadow> shadow) {
    const float side = std::ceil(std::max(diameter, 4.0f));
    // Softly rounded points: the star is drawn a little smaller and grown back by the rounding.
    const float rounding = side * 0.06f;
    // For a side of 100 the rounding is 6 and the star is drawn with radius 44; subtracting 6 from
    // its distance brings the tips back to 50.
    const float outer = side * 0.5f - rounding;
    return Draw({side, side}, 0.0f, shadow, false,
                [&](glm::vec2 p) { return StarDistance(p, outer, 0.45f) - rounding; });
}

}  // namespace eng
