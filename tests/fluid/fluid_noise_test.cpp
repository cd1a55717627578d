/*
 * Checks the noise image: the same seed and size reproduce it byte for byte, another seed changes
 * it, its four channels reach both ends of the byte range, and the first two run on across the
 * edges as smoothly as inside.
 */
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "game/workshop/fluid_noise.h"

namespace {

using dye::FluidNoise;

// Texels lie row by row, four bytes each, with no bounds check here: in a 64-wide image x 2, y 1,
// c 3 is byte (64 + 2) * 4 + 3 = 267.
int Channel(const eng::Image& image, int x, int y, int c) {
    return image.pixels[static_cast<std::size_t>((y * image.width + x) * 4 + c)];
}

TEST(FluidNoiseTest, TheSeedDecidesTheNoise) {
    const eng::Image a = FluidNoise::Generate(7, 64);
    ASSERT_TRUE(a.IsValid());
    EXPECT_EQ(a.width, 64);
    EXPECT_EQ(FluidNoise::Generate(7, 64).pixels, a.pixels);
    EXPECT_NE(FluidNoise::Generate(8, 64).pixels, a.pixels);
}

TEST(FluidNoiseTest, EveryChannelSpansTheRangeAndRepeatsWithoutASeam) {
    const eng::Image image = FluidNoise::Generate(FluidNoise::kDefaultSeed, 64);
    // The smooth channels (lobes, twist) change little from texel to texel, across the
    // wrap-around as much as inside.
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        int low = 255;
        int high = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                low = std::min(low, Channel(image, x, y, c));
                high = std::max(high, Channel(image, x, y, c));
            }
        }
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 255);
    }
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        int inside = 0;
        int seam = 0;
        for (int i = 0; i < 64; ++i) {
            for (int j = 0; j + 1 < 64; ++j) {
                inside = std::max(inside, std::abs(Channel(image, j + 1, i, c) - Channel(image, j, i, c)));
                inside = std::max(inside, std::abs(Channel(image, i, j + 1, c) - Channel(image, i, j, c)));
            }
            // Texels 63 and 0 become neighbours when the image repeats, so this is the step a
            // wrapped lookup crosses.
            seam = std::max(seam, std::abs(Channel(image, 0, i, c) - Channel(image, 63, i, c)));
            seam = std::max(seam, std::abs(Channel(image, i, 0, c) - Channel(image, i, 63, c)));
        }
        EXPECT_LT(inside, 96);
        // Noise that does not tile could jump at the border by more than the largest step inside.
        EXPECT_LE(seam, inside);
    }
}

}  // namespace
