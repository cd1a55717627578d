#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"

namespace dye {

// The noise that breaks up the rims of dye drops and of their pushes: square, seamless when
// repeated, and made from a seed so every run and every device shows the same cloth.
// Channels: red and green are two independent smooth noises (a drop's lobes; its ragged rim,
// mottling and twist), blue is the weave of the cotton (thread streaks along both axes),
// alpha fine grain.
class FluidNoise {
public:
    static constexpr int kDefaultSize = 128;
    static constexpr std::uint64_t kDefaultSeed = 0x7e1e7d9eULL;

    static eng::Image Generate(std::uint64_t seed = kDefaultSeed, int size = kDefaultSize);
    // The generated image as a repeating, bilinearly filtered texture.
    static std::shared_ptr<eng::Texture> CreateTexture(std::uint64_t seed = kDefaultSeed, int size = kDefaultSize);
};

}  // namespace dye
