/*
 * Builds a tileable four-channel noise image from one seeded generator. The lattices are filled
 * with random values first; each texel then samples them at its centre and draws one more value
 * for its alpha. Last, every channel is stretched to 0..1 and packed into bytes. All draws share
 * the generator, so changing the order of the lattices or the texel loop changes the image a seed
 * gives.
 */
#include "game/workshop/fluid_noise.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/random.h"

namespace dye {
namespace {

// Lattice values that repeat every `cells` cells, smoothly interpolated.
class Lattice {
public:
    // One value per cell corner; the far edge wraps round to the first row and column, so cells *
    // cells values are enough.
    Lattice(eng::Random& random, int cells) : cells_(cells), values_(static_cast<std::size_t>(cells * cells)) {
        for (float& value : values_) value = random.Value();
    }

    // x and y in tiles: one unit spans the whole lattice.
    float Sample(float x, float y) const {
        const float fx = x * static_cast<float>(cells_);
        const float fy = y * static_cast<float>(cells_);
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        // With 4 cells, x = 0.3 gives fx = 1.2: column 1, fraction 0.2, which Fade turns into
        // about 0.058.
        const float tx = Fade(fx - static_cast<float>(x0));
        const float ty = Fade(fy - static_cast<float>(y0));
        const float bottom = std::lerp(At(x0, y0), At(x0 + 1, y0), tx);
        const float top = std::lerp(At(x0, y0 + 1), At(x0 + 1, y0 + 1), tx);
        return std::lerp(bottom, top, ty);
    }

private:
    // The slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
    static float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

    float At(int x, int y) const {
        // The remainder of a negative number is negative in C++: for -1 and 4 cells it is -1, and
        // adding 4 brings it to 3.
        const int wx = ((x % cells_) + cells_) % cells_;
        const int wy = ((y % cells_) + cells_) % cells_;
        return values_[static_cast<std::size_t>(wy * cells_ + wx)];
    }

    int cells_;
    std::vector<float> values_;
};

// Octaves of lattice noise, four cells per tile at the coarsest.
class Fractal {
public:
    Fractal(eng::Random& random, int octaves) {
        // Cells double per octave: 4, 8, 16, 32. Each is a whole number per tile, so the sum still
        // repeats seamlessly.
        for (int octave = 0; octave < octaves; ++octave) octaves_.emplace_back(random, 4 << octave);
    }

    float Sample(float x, float y) const {
        float sum = 0.0f;
        float amplitude = 1.0f;
        float total = 0.0f;
        for (const Lattice& lattice : octaves_) {
            sum += amplitude * lattice.Sample(x, y);
            total += amplitude;
            amplitude *= 0.5f;
        }
        // Four octaves weigh 1 + 0.5 + 0.25 + 0.125 = 1.875; dividing by that keeps the result
        // within 0..1.
        return sum / total;
    }

private:
    std::vector<Lattice> octaves_;
};

// Stretches the values to the full 0..1 range: averaged octaves crowd round one half.
void Normalise(std::vector<float>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const float min = *low;
    // The floor prevents a division by zero when all values are equal, as in a one-texel image;
    // they then become 0.
    const float span = std::max(*high - min, 1e-6f);
    for (float& value : values) value = (value - min) / span;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

eng::Image FluidNoise::Generate(std::uint64_t seed, int size) {
    assert(size > 0 && "FluidNoise::Generate: the size must be positive");
    eng::Random random(seed);
    const Fractal lobes(random, 4);
    const Fractal twist(random, 4);
    // A thread is about two texels wide; their strength wanders along the cloth.
    const Lattice warp(random, std::max(1, size / 2));
    const Lattice weft(random, std::max(1, size / 2));
    const Fractal wear(random, 3);

    const auto count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    std::array<std::vector<float>, 4> channels;
    for (auto& channel : channels) channel.resize(count);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Texel centres run from 0.5/128 to 127.5/128 at size 128, so the step across the seam
            // equals every other step.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x);
            channels[0][i] = lobes.Sample(u, v);
            channels[1][i] = twist.Sample(u, v);
            // Each thread keeps its value along its length: sample the lattices on one axis only.
            const float threads = 0.5f * (warp.Sample(u, 0.0f) + weft.Sample(0.0f, v));
            // 65 percent thread streaks and 35 percent wear.
            channels[2][i] = std::lerp(threads, wear.Sample(u, v), 0.35f);
            channels[3][i] = random.Value();
        }
    }
    eng::Image image;
    image.width = size;
    image.height = size;
    image.pixels.resize(count * 4U);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        Normalise(channels[c]);
        for (std::size_t i = 0; i < count; ++i) image.pixels[i * 4U + c] = ToByte(channels[c][i]);
    }
    return image;
}

std::shared_ptr<eng::Texture> FluidNoise::CreateTexture(std::uint64_t seed, int size) {
    auto texture = std::make_shared<eng::Texture>(Generate(seed, size));
    texture->SetWrap(eng::WrapMode::Repeat);
    texture->SetFilter(eng::FilterMode::Bilinear);
    return texture;
}

}  // namespace dye
