/*
 * Paints the face by testing each pixel against simple shapes given as signed distances. Row and
 * column become latitude and longitude on the head, and pixels on its front are projected to a
 * flat point p in head units. Cover turns a shape's distance at p into an amount of 0..1, and Mix
 * lays that much of a colour over what is already there. Later paint hides earlier paint, so the
 * order of the calls is the layering: blush, brow, eye or closed lid, then mouth.
 */
#include "game/content/face_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace dye {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Coverage of a signed distance (negative inside) over about one pixel.
float Cover(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

// Exact for a circle, otherwise an estimate that is zero on the edge. With radii 0.03 and 0.04, a
// point 0.05 straight above the centre gives 0.25 * 0.03 = 0.0075 where the true distance is 0.01,
// so edges on the long axis come out slightly softer.
float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
    const glm::vec2 q = (p - centre) / radii;
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

// A stroke along an arc of a circle, halfAngle either side of straight down (of straight up when
// up is set, for a brow).
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float halfAngle, float thickness, bool up = false) {
    glm::vec2 d = p - centre;
    if (up) d.y = -d.y;
    // Zero straight down and growing to either side, because y is negated and the arguments are
    // swapped.
    const float angle = std::atan2(d.x, -d.y);
    if (std::fabs(angle) <= halfAngle) return std::fabs(glm::length(d) - radius) - thickness;
    // Beyond the arc the distance is to the nearer end point, which rounds the stroke's ends;
    // copysign picks the end on p's side.
    const glm::vec2 end = radius * glm::vec2(std::sin(std::copysign(halfAngle, angle)), -std::cos(halfAngle));
    return glm::length(d - end) - thickness;
}

glm::vec3 Mix(glm::vec3 under, glm::vec3 over, float amount) { return under + (over - under) * amount; }

}  // namespace

eng::Image FacePainter::Paint(const CustomerLook& look, glm::vec3 headRadii, Expression expression, int width) {
    // Longitude spans a full turn and latitude half of one, so half the height keeps the angular
    // step equal both ways.
    const int height = width / 2;
    eng::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4U)};
    const glm::vec3 skin(look.skin);
    const glm::vec3 blush = Mix(skin, glm::vec3(0.98f, 0.45f, 0.5f), 0.55f);
    const glm::vec3 dark(0.16f, 0.1f, 0.1f);
    const glm::vec3 iris(look.eyeColor);
    const glm::vec3 brow = Mix(glm::vec3(look.hairColor), dark, 0.35f);
    const glm::vec3 mouth(0.62f, 0.18f, 0.22f);
    const glm::vec3 tongue(0.95f, 0.5f, 0.55f);
    // A feature pixel's size as seen from the front, for the edges' smoothing.
    const float pixel = 2.0f * kPi * headRadii.x / static_cast<float>(width);
    for (int row = 0; row < height; ++row) {
        // Row 0 is the top of the head, so v falls as the rows go down; the half samples pixel
        // centres.
        const float v = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        const float latitude = (v - 0.5f) * kPi;
        for (int column = 0; column < width; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
            const float longitude = (u - 0.5f) * 2.0f * kPi;
            glm::vec3 colour = skin;
            // Only her front carries features; seen from the front, at head scale.
            if (std::fabs(longitude) < 0.5f * kPi && std::fabs(latitude) < 0.45f * kPi) {
                // The point on the ellipsoid with its depth dropped: at latitude 0 and longitude
                // 30 degrees, x is half of headRadii.x.
                const glm::vec2 p(headRadii.x * std::cos(latitude) * std::sin(longitude), headRadii.y * std::sin(latitude));
                for (float side : {-1.0f, 1.0f}) {
                    const glm::vec2 eye(side * 0.078f, -0.012f);
                    // A fixed edge width of 0.02 in place of pixel fades the blush out softly at
                    // any image size, and 0.8 lets some skin show through.
                    colour = Mix(colour, blush, 0.8f * Cover(Ellipse(p, {side * 0.125f, -0.075f}, {0.036f, 0.024f}), 0.02f));
                    colour = Mix(colour, brow, Cover(Arc(p, eye + glm::vec2(0.0f, 0.0f), 0.06f, 0.38f, 0.0065f, true)
                                                     , pixel));
                    if (expression == Expression::Blink) {
                        // Closed lids: a soft downward curve where the eye was.
                        colour = Mix(colour, dark, Cover(Arc(p, eye + glm::vec2(0.0f, 0.022f), 0.03f, 0.9f, 0.0045f), pixel));
                    } else {
                        // Kept because the lash line reuses it: fabs(white) - 0.004 is a thin ring
                        // around the white's edge, and the max cuts away what lies less than 0.012
                        // above the eye's centre.
                        const float white = Ellipse(p, eye, {0.03f, 0.04f});
                        colour = Mix(colour, glm::vec3(0.99f), Cover(white, pixel));
                        colour = Mix(colour, iris, Cover(Ellipse(p, eye + glm::vec2(0.0f, -0.004f), {0.025f, 0.034f}), pixel));
                        colour = Mix(colour, dark, Cover(Ellipse(p, eye + glm::vec2(0.0f, -0.006f), {0.014f, 0.02f}), pixel));
                        // Both highlights are offset without side, so they sit the same way in
                        // each eye instead of mirrored.
                        colour = Mix(colour, glm::vec3(1.0f), Cover(Ellipse(p, eye + glm::vec2(0.009f, 0.012f), {0.008f, 0.009f}), pixel));
                        colour = Mix(colour, glm::vec3(1.0f), 0.8f * Cover(Ellipse(p, eye + glm::vec2(-0.01f, -0.016f), {0.0045f, 0.0045f}), pixel));
                        // The upper lash line frames the eye.
                        colour = Mix(colour, dark, Cover(std::max(std::fabs(white) - 0.004f, -(p.y - eye.y - 0.012f)), pixel));
                    }
                }
                const glm::vec2 mouthCentre(0.0f, -0.085f);
                if (expression == Expression::Beam) {
                    // An open smile: a half disc, with the tongue in its lower part.
                    const float open = std::max(Ellipse(p, mouthCentre, {0.034f, 0.03f}), p.y - mouthCentre.y);
                    colour = Mix(colour, mouth, Cover(open, pixel));
                    // The max with open clips the tongue to the mouth, since a point must be
                    // inside both shapes to be negative.
                    colour = Mix(colour, tongue, Cover(std::max(open, Ellipse(p, mouthCentre + glm::vec2(0.0f, -0.03f), {0.022f, 0.016f})), pixel));
                } else {
                    // The circle's centre is raised by 0.025 and its radius is 0.035, so the
                    // smile's lowest point is 0.01 below mouthCentre.
                    colour = Mix(colour, mouth, Cover(Arc(p, mouthCentre + glm::vec2(0.0f, 0.025f), 0.035f, 0.75f, 0.0045f), pixel));
                }
            }
            const auto at = (static_cast<std::size_t>(row) * width + column) * 4U;
            // Adding 0.5 makes the casts below round to nearest; full brightness gives 255.5,
            // which still truncates to 255.
            const glm::vec3 byte = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
            image.pixels[at] = static_cast<std::uint8_t>(byte.r);
            image.pixels[at + 1] = static_cast<std::uint8_t>(byte.g);
            image.pixels[at + 2] = static_cast<std::uint8_t>(byte.b);
            image.pixels[at + 3] = 255;
        }
    }
    return image;
}

}  // namespace dye
