/*
 * Paints backdrops pixel by pixel from formulas. Paint walks the image and asks a shade function
 * for the colour at a point, passing the size of one pixel so that edges can be softened.
 * PaintNormal and PaintVip supply those functions and share the wooden floor. Points are measured
 * in image heights on both axes, so patterns keep their proportions at any aspect ratio, and a
 * wider image shows more of them.
 */
#include "game/content/backdrop_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace dye {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The floor strip's top, as a share of the height from the bottom.
constexpr float kFloor = 0.22f;

// Splits a 0xRRGGBB number into channels from 0 to 1: 0xF5CF6A has red 0xF5 = 245, so 245 / 255 =
// 0.96.
glm::vec3 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f};
}

float Cover(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

struct Wall {
    glm::vec3 base;
    glm::vec3 pattern;
};

constexpr std::array<int, 5> kStacks = {0xF7B7C8, 0xA8D8EA, 0xFFE29A, 0xB8E0B0, 0xD3C1F0};
// Pairs of base and pattern colour: style s takes entries 2s and 2s + 1, so a new style needs two
// more.
constexpr std::array<int, 10> kWalls = {0xFCE3D6, 0xF7C9B8, 0xD7F0E5, 0xB9E2D0, 0xE6DDF6,
                                        0xCFC2EE, 0xD8ECFA, 0xFFFFFF, 0xFFF1CF, 0xF3D9A8};

template <class Shade>
eng::Image Paint(int width, int height, Shade shade) {
    eng::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4U)};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // (x, y) in wall units: y from 0 at the bottom to 1 at the top, x scaled alike.
            const glm::vec2 p((static_cast<float>(column) + 0.5f) / static_cast<float>(height),
                              1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height));
            // Adding 0.5 makes the cast to a byte round to nearest. The clamp comes first, so the
            // largest value is 255.5, which still fits as 255.
            const glm::vec3 colour = glm::clamp(shade(p, 1.0f / static_cast<float>(height)), 0.0f, 1.0f) * 255.0f + 0.5f;
            const auto at = (static_cast<std::size_t>(row) * width + column) * 4U;
            image.pixels[at] = static_cast<std::uint8_t>(colour.r);
            image.pixels[at + 1] = static_cast<std::uint8_t>(colour.g);
            image.pixels[at + 2] = static_cast<std::uint8_t>(colour.b);
            image.pixels[at + 3] = 255;
        }
    }
    return image;
}

// Warm boards with soft seams, lit from above.
glm::vec3 Floor(glm::vec2 p, float pixel) {
    const glm::vec3 wood = Rgb(0xE2B98E);
    // Six boards to a unit of width; each row, a fourteenth of the height, shifts by 0.37 of a
    // board so the joints don't line up.
    const float board = std::fmod(p.x * 6.0f + (std::floor(p.y * 14.0f) * 0.37f), 1.0f);
    // The distance to the nearer board edge, brought back to wall units, less the seam's half
    // width of 0.002. A seam darkens the wood by at most 12 percent.
    const float seam = Cover(std::min(board, 1.0f - board) / 6.0f - 0.002f, pixel) * 0.12f;
    const float shade = 0.85f + 0.15f * (p.y / kFloor);
    return wood * shade * (1.0f - seam);
}

}  // namespace

eng::Image BackdropPainter::PaintNormal(int style, int width, int height) {
    // Wraps any style into range, negatives too, since % keeps the sign: 7 becomes 2, and -1
    // becomes 4.
    const int s = ((style % kNormalCount) + kNormalCount) % kNormalCount;
    const Wall wall{Rgb(kWalls[static_cast<std::size_t>(2 * s)]), Rgb(kWalls[static_cast<std::size_t>(2 * s + 1)])};
    return Paint(width, height, [&](glm::vec2 p, float pixel) {
        if (p.y < kFloor) return Floor(p, pixel);
        // A skirting board, then the wall with a soft vignette towards the top.
        if (p.y < kFloor + 0.025f) return glm::vec3(0.98f, 0.96f, 0.93f);
        glm::vec3 colour = wall.base * (1.0f - 0.08f * (p.y - kFloor));
        float amount = 0.0f;
        switch (s) {
            case 0: {  // polka dots on a staggered grid
                const float row = std::floor(p.y * 9.0f);
                // Odd rows shift by half a cell, which staggers the dots.
                const glm::vec2 cell(std::fmod(p.x * 9.0f + 0.5f * std::fmod(row, 2.0f), 1.0f), std::fmod(p.y * 9.0f, 1.0f));
                amount = Cover(glm::length(cell - 0.5f) / 9.0f - 0.022f, pixel);
                break;
            }
            case 1: {  // wide candy stripes
                const float band = std::fmod(p.x * 5.0f, 1.0f);
                // Each band is 0.2 wide and its stripe reaches 0.05 either side of the middle, so
                // stripe and gap are equally wide.
                amount = Cover(std::fabs(band - 0.5f) / 5.0f - 0.05f, pixel);
                break;
            }
            case 2: {  // gentle waves
                const float wave = std::fmod(p.y * 8.0f + 0.12f * std::sin(p.x * 2.0f * kPi * 3.0f), 1.0f);
                amount = Cover(std::fabs(wave - 0.5f) / 8.0f - 0.014f, pixel);
                break;
            }
            case 3: {  // puffy clouds: three overlapping discs per cloud
                const std::array<glm::vec2, 4> clouds = {{{0.18f, 0.8f}, {0.7f, 0.9f}, {0.45f, 0.62f}, {0.95f, 0.55f}}};
                float nearest = 1.0f;
                for (const glm::vec2 c : clouds) {
                    // The smallest of the signed distances is the distance to the discs' union, so
                    // overlapping discs merge without inner outlines.
                    nearest = std::min({nearest, glm::length(p - c) - 0.06f, glm::length(p - c - glm::vec2(0.07f, -0.015f)) - 0.045f,
                                        glm::length(p - c + glm::vec2(0.07f, 0.02f)) - 0.04f});
                }
                amount = Cover(nearest, pixel);
                break;
            }
            default: {  // shelves of folded shirts in soft colours
                const float shelf = std::fmod((p.y - kFloor) * 4.0f, 1.0f);
                // The lowest 6 percent of each shelf's height is the plank. These shelves set the
                // colour directly and leave amount at 0, so the final blend doesn't change it.
                if (shelf < 0.06f) {
                    colour = Rgb(0xC9966B);
                    break;
                }
                const float slot = std::fmod(p.x * 5.0f, 1.0f);
                if (shelf > 0.06f && shelf < 0.36f && slot > 0.15f && slot < 0.85f) {
                    // Stepping 3 colours per shelf keeps stacks directly above each other
                    // different: column 2 on shelf 0 takes colour 2, on shelf 1 it takes 5 mod 5 =
                    // 0.
                    const int index = static_cast<int>(std::floor(p.x * 5.0f) + std::floor((p.y - kFloor) * 4.0f) * 3.0f);
                    const glm::vec3 stack = Rgb(kStacks[static_cast<std::size_t>(((index % 5) + 5) % 5)]);
                    const float fold = std::fmod(shelf * 30.0f, 1.0f) < 0.12f ? 0.88f : 1.0f;
                    colour = stack * fold;
                }
                break;
            }
        }
        // The pattern is blended at no more than 80 percent, so some of the wall's colour shows
        // through.
        return colour + (wall.pattern - colour) * amount * 0.8f;
    });
}

eng::Image BackdropPainter::PaintVip(int width, int height) {
    const glm::vec3 velvet = Rgb(0x5B2A6E);
    const glm::vec3 gold = Rgb(0xF5CF6A);
    return Paint(width, height, [&](glm::vec2 p, float pixel) {
        // Half the width in units of height: an image of 1080 by 1920 has its centre at x = 0.28.
        const float centre = 0.5f * static_cast<float>(width) / static_cast<float>(height);
        // The carpet's half width grows from 0.16 at the wall to 0.248 at the bottom edge, which
        // suggests perspective.
        if (p.y < kFloor) {
            // A red carpet down the middle of the floor.
            const bool carpet = std::fabs(p.x - centre) < 0.16f + 0.4f * (kFloor - p.y);
            return carpet ? Rgb(0xC2334D) * (0.8f + 0.2f * p.y / kFloor) : Floor(p, pixel) * 0.8f;
        }
        // Folds of the curtain, and the spotlight's soft pool behind where she stands.
        const float folds = 0.82f + 0.18f * std::sin(p.x * 2.0f * kPi * 7.0f);
        glm::vec3 colour = velvet * folds;
        // A Gaussian pool, stretched by the two scale factors: 1 at its centre and about 0.37 at a
        // scaled distance of 0.32.
        const float spot = std::exp(-std::pow(glm::length((p - glm::vec2(centre, 0.55f)) * glm::vec2(1.3f, 0.9f)) / 0.32f, 2.0f));
        colour += (Rgb(0xFFE9B0) - colour) * spot * 0.75f;
        // Sparkles: four-pointed stars on a scattered grid.
        const glm::vec2 cell = glm::fract(p * 7.0f) - 0.5f;
        const glm::vec2 index = glm::floor(p * 7.0f);
        // A hash of the cell's index, from 0 to 1. All pixels of a cell get the same value, so
        // they agree on whether there is a star, where it sits and how big it is.
        const float jitter = glm::fract(std::sin(glm::dot(index, glm::vec2(12.9898f, 78.233f))) * 43758.547f);
        if (jitter > 0.45f) {
            const glm::vec2 q = glm::abs(cell - (jitter - 0.7f) * 0.5f) / 7.0f;
            // Each term describes a thin diamond, one upright and one lying flat; the smaller of
            // the two joins them into a star with four points.
            const float star = std::min(q.x * 6.0f + q.y, q.y * 6.0f + q.x) - 0.012f * jitter;
            colour += (gold - colour) * Cover(star, pixel);
        }
        // A gold fringe along the top of the floor.
        if (p.y < kFloor + 0.03f) colour = gold * (0.85f + 0.15f * std::sin(p.x * 200.0f));
        return colour;
    });
}

}  // namespace dye
