/*
 * Paints small pictures from distance formulas, without meshes. Drop and Band each give Draw a
 * function that returns the layered colour at one point; Draw walks the pixels, calls it and
 * converts the result to bytes. WithRim works on a finished picture instead, growing its alpha
 * into a rim and a shadow and laying the picture back on top. In all of them layers gather
 * premultiplied in Paint from the bottom up, so the order of the Over calls decides what covers
 * what, and the division by alpha comes last.
 */
#include "game/content/item_icon_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/ui/signed_distance.h"

namespace dye {
namespace {

constexpr glm::vec3 kRimColour{0.28f, 0.19f, 0.15f};
constexpr float kRimAlpha = 0.55f;
constexpr float kShadowAlpha = 0.18f;

// Premultiplied colour, for laying one layer over another.
struct Paint {
    glm::vec3 rgb{0.0f};
    float alpha = 0.0f;

    // Takes a straight colour and multiplies it by the coverage itself. Two layers at 0.5 give an
    // alpha of 0.5 + 0.5 * 0.5 = 0.75.
    void Over(glm::vec3 colour, float coverage) {
        rgb = colour * coverage + rgb * (1.0f - coverage);
        alpha = coverage + alpha * (1.0f - coverage);
    }
};

// Calls pixel(p, unit) at each pixel's centre, where unit is the width of one pixel. The function
// divides distances by it, so edges stay equally soft in pixels at any size.
template <class Pixel>
eng::Image Draw(int size, Pixel pixel) {
    eng::Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4U)};
    const float unit = 1.0f / static_cast<float>(size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Units across the icon, centred, y up.
            const glm::vec2 p((static_cast<float>(column) + 0.5f) * unit - 0.5f, 0.5f - (static_cast<float>(row) + 0.5f) * unit);
            const Paint paint = pixel(p, unit);
            // The image holds straight alpha, so the premultiplied colour is divided back; an
            // empty pixel becomes black with alpha 0.
            const glm::vec3 rgb = paint.alpha > 0.0f ? paint.rgb / paint.alpha : glm::vec3(0.0f);
            const auto at = (static_cast<std::size_t>(row) * size + column) * 4U;
            for (int k = 0; k < 3; ++k) image.pixels[at + k] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[k], 0.0f, 1.0f) * 255.0f));
            image.pixels[at + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(paint.alpha, 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

glm::vec3 Lighter(glm::vec3 colour, float amount) { return colour + (glm::vec3(1.0f) - colour) * amount; }

// Signed distance to an ellipse's outline, in the ellipse's units (first-order, close near the line).
float EllipseLine(glm::vec2 p, glm::vec2 radii) {
    // k is 1 on the outline, below 1 inside and above 1 outside; dividing by the gradient turns it
    // into a length. For a circle of radius r it comes to exactly |p| - r. At the centre the
    // gradient is 0, so the smaller radius, negated, is returned.
    const float k = glm::length(p / radii);
    const float gradient = glm::length(p / (radii * radii));
    return gradient > 0.0f ? (k - 1.0f) * k / gradient : -std::min(radii.x, radii.y);
}

}  // namespace

eng::Image ItemIconPainter::Drop(glm::vec4 colour, int size) {
    const glm::vec3 base(colour);
    constexpr glm::vec2 centre{0.0f, -0.1f};
    constexpr float radius = 0.29f;
    constexpr glm::vec2 tip{0.0f, 0.42f};
    // Where the sides from the tip touch the round belly.
    const float rise = radius * radius / (tip.y - centre.y);
    // By the right triangle at the touching point: 0.0841 / 0.52 is about 0.162 above the centre,
    // and the root of 0.0841 - 0.0262 about 0.241 to each side.
    const float reach = std::sqrt(radius * radius - rise * rise);
    const glm::vec2 light = glm::normalize(glm::vec2(-0.55f, 0.8f));
    return Draw(size, [&](glm::vec2 p, float unit) {
        const float belly = glm::length(p - centre) - radius;
        const float sides = SignedDistance::Triangle(p, tip, centre + glm::vec2(-reach, rise), centre + glm::vec2(reach, rise));
        // The nearer of two distances joins the shapes, and as the sides are tangent to the belly
        // the outline has no kink there.
        const float distance = std::min(belly, sides);
        Paint paint;
        const float shadow = EllipseLine(p - glm::vec2(0.0f, -0.43f), {0.2f, 0.035f});
        // The edge of the shadow fades over six pixels, from three inside its outline to three
        // outside.
        paint.Over(kRimColour, kShadowAlpha * std::clamp(0.5f - shadow / (6.0f * unit), 0.0f, 1.0f));
        // Runs from -1 on the side of the belly away from the light to 1 on the side facing it.
        const float lit = glm::dot(p - centre, light) / radius;
        glm::vec3 fill = glm::mix(base * 0.84f, Lighter(base, 0.25f), glm::smoothstep(-1.0f, 0.9f, lit));
        // Darkens towards the outline: fully at distance 0, by half at -0.01 and not at all from
        // -0.02 inwards.
        fill = glm::mix(fill, base * 0.68f, std::clamp(1.0f + distance / 0.02f, 0.0f, 1.0f));
        paint.Over(fill, SignedDistance::Cover(distance / unit));
        // The wet shine: a long glint down the upper left and a dot above it.
        const glm::vec2 g = p - glm::vec2(-0.12f, -0.06f);
        // Turns the point by about 20 degrees, so the upright ellipse appears with its top leaning
        // left.
        const glm::vec2 turned(g.x * 0.94f + g.y * 0.34f, -g.x * 0.34f + g.y * 0.94f);
        const float glint = EllipseLine(turned, {0.042f, 0.085f});
        paint.Over(glm::vec3(1.0f), 0.85f * SignedDistance::Cover(glint / unit));
        const float dot = glm::length(p - glm::vec2(-0.06f, 0.11f)) - 0.024f;
        paint.Over(glm::vec3(1.0f), 0.75f * SignedDistance::Cover(dot / unit));
        return paint;
    });
}

eng::Image ItemIconPainter::Band(glm::vec4 colour, int size) {
    const glm::vec3 base(colour);
    constexpr glm::vec2 radii{0.37f, 0.25f};
    constexpr float half = 0.052f;
    return Draw(size, [&](glm::vec2 p, float unit) {
        Paint paint;
        // The shadow is the same loop moved right and down, laid first so that the band covers
        // most of it.
        const float shadowLine = EllipseLine(p - glm::vec2(0.02f, -0.06f), radii);
        paint.Over(kRimColour, kShadowAlpha * std::clamp(0.5f - (std::abs(shadowLine) - half) / (5.0f * unit), 0.0f, 1.0f));
        const float line = EllipseLine(p, radii);
        // Taking the absolute distance to the line and subtracting half the thickness makes a ring
        // of the ellipse, 0.104 across.
        const float distance = std::abs(line) - half;
        // Round across the rubber: lit on its top, the far side of the loop in its own shade.
        const float across = std::clamp(line / half, -1.0f, 1.0f);
        const float round = std::sqrt(std::max(0.0f, 1.0f - across * across));
        // Stays 0 over the lower half of the loop and climbs to 1 at the top, where the fill is 12
        // percent darker and the shine is gone.
        const float far = std::clamp(p.y / radii.y, 0.0f, 1.0f);
        glm::vec3 fill = base * (0.62f + 0.4f * round) * (1.0f - 0.12f * far);
        // Peaks a little inside the middle of the band, at across = -0.4, and ends 0.3 to either
        // side.
        const float shine = std::max(0.0f, 1.0f - std::abs(across + 0.4f) / 0.3f) * (1.0f - far);
        fill = Lighter(fill, 0.45f * shine * shine);
        fill = glm::mix(fill, base * 0.58f, std::clamp(1.0f + distance / 0.016f, 0.0f, 1.0f));
        paint.Over(fill, SignedDistance::Cover(distance / unit));
        return paint;
    });
}

// The result has the picture's own size, so the picture needs empty room round its outline or the
// rim and shadow are cut off at the border.
eng::Image ItemIconPainter::WithRim(const eng::Image& picture, float rimPixels) {
    const int width = picture.width;
    const int height = picture.height;
    const auto alphaAt = [&](int x, int y) {
        // Beyond the border counts as empty, so the search window below may hang over it.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return static_cast<float>(picture.pixels[(static_cast<std::size_t>(y) * width + x) * 4U + 3]) / 255.0f;
    };
    const int reach = static_cast<int>(std::ceil(rimPixels));
    std::vector<float> grown(static_cast<std::size_t>(width) * height, 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float most = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // For a rim of 2 pixels, a neighbour 1 away counts fully, one 2 away by half
                    // and one 3 away not at all. Taking the largest keeps the rim even where many
                    // neighbours overlap.
                    const float fall = std::clamp(rimPixels + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                    if (fall > 0.0f) most = std::max(most, alphaAt(x + dx, y + dy) * fall);
                }
            }
            grown[static_cast<std::size_t>(y) * width + x] = most;
        }
    }
    // At least one pixel, so the shadow shows even under a very thin rim.
    const int drop = std::max(1, static_cast<int>(std::lround(rimPixels)));
    eng::Image out{width, height, std::vector<std::uint8_t>(picture.pixels.size())};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto at = static_cast<std::size_t>(y) * width + x;
            Paint paint;
            // The shadow is the grown shape from `drop` rows higher. The first rows have no such
            // row, and the unsigned index would wrap round.
            if (y >= drop) paint.Over(kRimColour, kShadowAlpha * grown[at - static_cast<std::size_t>(drop) * width]);
            paint.Over(kRimColour, kRimAlpha * grown[at]);
            const float alpha = alphaAt(x, y);
            glm::vec3 colour(0.0f);
            for (int k = 0; k < 3; ++k) colour[k] = static_cast<float>(picture.pixels[at * 4U + k]) / 255.0f;
            paint.Over(colour, alpha);
            const glm::vec3 rgb = paint.alpha > 0.0f ? paint.rgb / paint.alpha : glm::vec3(0.0f);
            for (int k = 0; k < 3; ++k) out.pixels[at * 4U + k] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[k], 0.0f, 1.0f) * 255.0f));
            out.pixels[at * 4U + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(paint.alpha, 0.0f, 1.0f) * 255.0f));
        }
    }
    return out;
}

}  // namespace dye
