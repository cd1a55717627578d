#include "game/content/shirt_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "game/content/band_loop_deformer.h"
#include "game/content/band_placement.h"
#include "game/content/outfit_outline.h"
#include "game/content/tie_fold.h"
#include "game/content/value_noise.h"

namespace dye {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Stitches run this far inside the cut, in texture units.
constexpr float kStitchInset = 0.013f;
constexpr float kStitchWidth = 0.0022f;
constexpr float kStitchesPerUnit = 110.0f;
// A band squeezes a strip of cloth wider than its cord, white in the middle and paler towards its
// edges; the cloth beyond its ends, round the sides of the bundle, is bound as tightly.
constexpr float kResistHalfWidth = 1.2f * BandLoopDeformer::kCordRadius;
constexpr float kResistSoftness = 0.4f * BandLoopDeformer::kCordRadius;
constexpr float kResistReach = 0.04f;
constexpr float kResistStrength = 0.9f;
// Cotton takes dye unevenly: fine fibre mottling and longer slubs along the weft.
constexpr float kGrainStrength = 0.05f;
constexpr float kSlubStrength = 0.03f;

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// How firmly the bands hold the cloth that lies at this table position in the folded pose.
float Resist(glm::vec2 table, const std::vector<BandPlacement>& bands) {
    float held = 0.0f;
    for (const BandPlacement& band : bands) {
        const glm::vec2 offset = table - glm::vec2(band.Centre.x, band.Centre.z);
        const float c = std::cos(band.Yaw);
        const float s = std::sin(band.Yaw);
        // In the loop's own frame: x runs across the bundle, z along it.
        const glm::vec2 local(c * offset.x - s * offset.y, s * offset.x + c * offset.y);
        const float along = 1.0f - Smooth(kResistHalfWidth - kResistSoftness, kResistHalfWidth + kResistSoftness, std::abs(local.y));
        const float across = 1.0f - Smooth(band.HalfSize.x, band.HalfSize.x + kResistReach, std::abs(local.x));
        held = std::max(held, along * across);
    }
    return held;
}

// A box blur of the given radius along rows, then along columns, clamped at the borders.
void Blur(std::vector<float>& values, int size, int radius) {
    std::vector<float> scratch(values.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float sum = 0.0f;
                for (int k = -radius; k <= radius; ++k) {
                    const int sx = pass == 0 ? std::clamp(x + k, 0, size - 1) : x;
                    const int sy = pass == 0 ? y : std::clamp(y + k, 0, size - 1);
                    sum += values[static_cast<std::size_t>(sy) * size + sx];
                }
                scratch[static_cast<std::size_t>(y) * size + x] = sum / static_cast<float>(2 * radius + 1);
            }
        }
        values.swap(scratch);
    }
}

}  // namespace

eng::Image ShirtOverlay::Build(const OutfitOutline& outline, const TieFold& fold, int size) {
    const std::size_t count = static_cast<std::size_t>(size) * size;
    const float texel = 1.0f / static_cast<float>(size);
    // Row 0 is the top of the image, v = 1.
    const auto uvAt = [&](int x, int y) {
        return glm::vec2((static_cast<float>(x) + 0.5f) * texel, 1.0f - (static_cast<float>(y) + 0.5f) * texel);
    };
    std::vector<float> distance(count);
    std::vector<int> layer(count, -1);
    // The resist is found backwards: each texel's place in the folded pose, tested against the bands.
    std::vector<float> resist(count, 0.0f);
    const std::vector<BandPlacement> bands = fold.Bands();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * size + x;
            const glm::vec2 uv = uvAt(x, y);
            distance[i] = outline.Distance(uv);
            if (distance[i] > texel) continue;
            const FoldedPoint folded = fold.Fold(uv);
            layer[i] = folded.Layer;
            resist[i] = Resist(folded.Table, bands);
        }
    }
    // A texel or two of softness, as the squeezed cloth wicks a little dye under the band's edge.
    Blur(resist, size, 1);
    // Creases: where the neighbouring cloth went to another layer.
    std::vector<float> crease(count, 0.0f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * size + x;
            if (layer[i] < 0) continue;
            const int right = x + 1 < size ? layer[i + 1] : -1;
            const int below = y + 1 < size ? layer[i + size] : -1;
            if ((right >= 0 && right != layer[i]) || (below >= 0 && below != layer[i])) crease[i] = 1.0f;
        }
    }
    Blur(crease, size, std::max(1, size / 128));

    const ValueNoise wrinkles(0xc10787u);
    const ValueNoise fibres(0xf1b7e5u);
    eng::Image image;
    image.width = size;
    image.height = size;
    image.pixels.resize(count * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * size + x;
            const glm::vec2 uv = uvAt(x, y);
            float grey = 0.5f;
            float uptake = 0.5f;
            const float d = distance[i];
            if (d <= texel) {
                // Along the edge: the direction the outline runs here, from the distance field.
                const int xr = std::min(x + 1, size - 1);
                const int xl = std::max(x - 1, 0);
                const int yd = std::min(y + 1, size - 1);
                const int yu = std::max(y - 1, 0);
                const glm::vec2 gradient(distance[static_cast<std::size_t>(y) * size + xr] - distance[static_cast<std::size_t>(y) * size + xl],
                                         distance[static_cast<std::size_t>(yu) * size + x] - distance[static_cast<std::size_t>(yd) * size + x]);
                const float length = glm::length(gradient);
                const glm::vec2 along = length > 0.0f ? glm::vec2(-gradient.y, gradient.x) / length : glm::vec2(1.0f, 0.0f);
                const float dash = std::sin(glm::dot(uv, along) * kStitchesPerUnit * kTau) > -0.2f ? 1.0f : 0.0f;
                const float stitch = std::exp(-std::pow((d + kStitchInset) / kStitchWidth, 2.0f)) * dash;
                const float roll = std::clamp(1.0f + d / 0.006f, 0.0f, 1.0f);
                const float sheen = 0.045f * std::sin((uv.x * 0.7f + uv.y) * kTau * 1.3f + 0.6f) +
                                    0.03f * std::exp(-std::pow((uv.x - uv.y * 0.4f - 0.35f) / 0.12f, 2.0f));
                const float wrinkle = 0.028f * wrinkles.Fractal(uv * glm::vec2(9.0f, 14.0f), 3);
                grey += sheen + wrinkle - 0.17f * stitch - 0.08f * roll - 0.13f * std::min(crease[i] * 1.6f, 1.0f);
                const float grain = kGrainStrength * fibres.Fractal(uv * 90.0f, 2) +
                                    kSlubStrength * fibres.At(uv * glm::vec2(8.0f, 60.0f));
                uptake = 0.5f * (1.0f + grain) * (1.0f - kResistStrength * resist[i]);
            }
            const auto byte = [](float value) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
            };
            image.pixels[i * 4 + 0] = byte(grey);
            image.pixels[i * 4 + 1] = byte(grey);
            image.pixels[i * 4 + 2] = byte(uptake);
            image.pixels[i * 4 + 3] = 255;
        }
    }
    return image;
}

}  // namespace dye
