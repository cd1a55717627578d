#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace dye {

// Smooth seeded noise in the plane: random values on the integer lattice, blended with a
// quintic fade, so it is smooth to the second derivative and the same seed gives the same
// field everywhere. Values lie in -1..1.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    float At(glm::vec2 point) const;
    // Octaves of halving amplitude and doubling frequency, scaled back into -1..1.
    float Fractal(glm::vec2 point, int octaves) const;

private:
    float Lattice(int x, int y) const;

    std::uint32_t seed_;
};

}  // namespace dye
