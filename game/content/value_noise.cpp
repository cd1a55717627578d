/*
 * Hashes the lattice corners around a point into repeatable values and blends them, with no stored
 * table; Fractal layers several such samples.
 */
#include "game/content/value_noise.h"

#include <cmath>

namespace dye {

namespace {

// Its slope and curvature are zero at 0 and 1, which hides the cell borders.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float ValueNoise::Lattice(int x, int y) const {
    // Negative coordinates wrap in the unsigned cast, which is well defined.
    std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^ (static_cast<std::uint32_t>(y) * 0xd8163841u);
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // The 24 bits kept fit a float exactly; the result is at least -1 and below 1.
    return static_cast<float>(h >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float ValueNoise::At(glm::vec2 point) const {
    // Floor, not truncation: -0.25 belongs to cell -1 with fraction 0.75.
    const float fx = std::floor(point.x);
    const float fy = std::floor(point.y);
    const int x = static_cast<int>(fx);
    const int y = static_cast<int>(fy);
    const float tx = Fade(point.x - fx);
    const float ty = Fade(point.y - fy);
    const float bottom = Lattice(x, y) + (Lattice(x + 1, y) - Lattice(x, y)) * tx;
    const float top = Lattice(x, y + 1) + (Lattice(x + 1, y + 1) - Lattice(x, y + 1)) * tx;
    return bottom + (top - bottom) * ty;
}

float ValueNoise::Fractal(glm::vec2 point, int octaves) const {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += At(point) * amplitude;
        total += amplitude;
        // The shift keeps the origin from being a lattice point in every octave.
        point = point * 2.0f + glm::vec2(17.31f, 5.87f);
        amplitude *= 0.5f;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace dye
