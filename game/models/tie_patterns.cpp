/*
 * Makes sample pictures of tie-dye patterns by simulating the dyeing of a folded shirt.
 * DyeTiePattern folds a shirt in a scene of its own, DropsFor lays dye drops over the bundle's
 * footprint, and a ray cast down from each drop calls Splat at every layer it meets. Because each
 * layer has its own place in the texture, one drop marks several spots, which is how the folds
 * turn into a pattern. PaintTiePattern then masks that texture with the outfit's outline, and
 * WriteTiePatterns saves one picture per template.
 */
#include "game/models/tie_patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "game/content/outfit_outline.h"
#include "game/content/sunburst_fold.h"
#include "game/inventory/t_shirt_template.h"
#include "game/models/shirt_wardrobe.h"
#include "game/workshop/fold.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

namespace {

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
// As the paint tool walks on below each hit.
constexpr float kWalkStep = 0.00001f;
// The splat of one layer, in texture units, as the paint tool's usual radius.
constexpr float kSplatRadius = 0.022f;
constexpr glm::vec3 kGround{0.90f, 0.91f, 0.94f};

constexpr glm::vec3 kRed{0.92f, 0.16f, 0.32f};
constexpr glm::vec3 kYellow{0.98f, 0.80f, 0.12f};
constexpr glm::vec3 kBlue{0.13f, 0.42f, 0.90f};
constexpr glm::vec3 kPurple{0.56f, 0.22f, 0.78f};
constexpr glm::vec3 kTeal{0.05f, 0.70f, 0.66f};

// One drop of dye above the table. The two parts of table are world x and z; the height comes from
// the ray's start in DyeTiePattern.
struct Drop {
    glm::vec2 table;
    glm::vec3 color;
};

// The folded bundle's footprint: its centre, its long axis and half extents along and across it.
struct Footprint {
    glm::vec2 centre;
    glm::vec2 along;
    glm::vec2 across;
    float halfLength;
    float halfWidth;

    // Takes fractions from -1 to 1 on each axis: At(0, 0) is the centre and At(1, -1) a corner of
    // the bounding rectangle.
    glm::vec2 At(float a, float b) const { return centre + along * (a * halfLength) + across * (b * halfWidth); }
};

// Takes the bounding rectangle of the mesh in x and z and calls its longer side the length. With x
// from -1 to 1 and z from -0.4 to 0.4, half is (1, 0.4), so along is the x axis, halfLength 1 and
// halfWidth 0.4. The mesh needs at least one vertex, or low and high keep their starting extremes.
Footprint FootprintOf(const eng::Mesh& baked) {
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : baked.Positions()) {
        low = glm::min(low, glm::vec2(p.x, p.z));
        high = glm::max(high, glm::vec2(p.x, p.z));
    }
    const glm::vec2 half = (high - low) * 0.5f;
    const bool alongZ = half.y >= half.x;
    return {(low + high) * 0.5f, alongZ ? glm::vec2(0, 1) : glm::vec2(1, 0), alongZ ? glm::vec2(1, 0) : glm::vec2(0, 1),
            alongZ ? half.y : half.x, alongZ ? half.x : half.y};
}

// Drops this far apart make a line read as one stroke of dye.
constexpr float kDropSpacing = 0.018f;

// A line of drops from a to b, in footprint fractions.
void Line(std::vector<Drop>& drops, const Footprint& f, glm::vec2 a, glm::vec2 b, glm::vec3 color) {
    // Measured on the table, not in fractions, since a fraction covers a different distance along
    // the bundle than across it.
    const float length = glm::length(f.At(b.x, b.y) - f.At(a.x, a.y));
    const int count = std::max(2, static_cast<int>(length / kDropSpacing));
    for (int i = 0; i < count; ++i) {
        const glm::vec2 t = a + (b - a) * (static_cast<float>(i) / static_cast<float>(count - 1));
        drops.push_back({f.At(t.x, t.y), color});
    }
}

// A squeeze: a small round puddle of drops.
void Puddle(std::vector<Drop>& drops, glm::vec2 centre, float radius, glm::vec3 color) {
    for (float r = 0.0f; r <= radius; r += kDropSpacing) {
        // Rings spaced like the drops of a line. At r = 0 the product is 0 and max leaves one
        // centre drop; the next ring, at r = 0.018, gets 6.
        const int around = std::max(1, static_cast<int>(2.0f * std::numbers::pi_v<float> * r / kDropSpacing));
        for (int i = 0; i < around; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(around);
            drops.push_back({centre + r * glm::vec2(std::cos(angle), std::sin(angle)), color});
        }
    }
}

// What a dyer squeezes onto each tie to show off its pattern.
std::vector<Drop> DropsFor(const std::string& tie, const Footprint& f) {
    // Positions go through the footprint, so they follow the bundle's size and direction. The
    // hearts' shape is the exception: it is sized in table units from the crease.
    std::vector<Drop> drops;
    if (tie == "accordion") {
        // Down each edge and the middle of the strip: stripes at the creases, mirrored between.
        Line(drops, f, {-0.97f, -0.8f}, {0.97f, -0.8f}, kBlue);
        Line(drops, f, {-0.97f, 0.15f}, {0.97f, 0.15f}, kRed);
        Line(drops, f, {-0.97f, 0.75f}, {0.97f, 0.75f}, kYellow);
    } else if (tie == "sunburst" || tie == "spiral") {
        // From the wedge's tip (its far end) out along its edges and its middle: each line one
        // ray, or one arm, in every wedge.
        const glm::vec2 tip = f.centre + f.along * f.halfLength;
        // Half the angle of one wedge when the full circle is shared among kWedges.
        const float half = std::numbers::pi_v<float> / static_cast<float>(SunburstFold::kWedges);
        const glm::vec3 colors[] = {kPurple, kTeal, kYellow};
        for (int line = 0; line < 3; ++line) {
            // Gives -0.8, 0 and 0.8 of the half angle, so the outer lines stay a little inside the
            // wedge's edges.
            const float angle = half * 0.8f * static_cast<float>(line - 1);
            // Angle 0 points from the tip straight back over the bundle.
            const glm::vec2 direction = -f.along * std::cos(angle) + f.across * std::sin(angle);
            const float length = 2.0f * f.halfLength;
            // The twist stretches the spiral's arms: its drops fall closer together.
            const float step = tie == "spiral" ? kDropSpacing * 0.25f : kDropSpacing;
            for (float r = 0.0f; r <= length; r += step) drops.push_back({tip + direction * r, colors[line]});
        }
    } else if (tie == "bullseye") {
        // Rows across the tube, alternating colours.
        const glm::vec3 colors[] = {kRed, kYellow, kBlue, kTeal, kPurple, kRed};
        for (int row = 0; row < 6; ++row) {
            // Rows at -0.85, -0.51, -0.17, 0.17, 0.51 and 0.85 of the half length.
            const float at = -0.85f + 1.7f * static_cast<float>(row) / 5.0f;
            Line(drops, f, {at, -0.95f}, {at, 0.95f}, colors[row]);
        }
    } else if (tie == "crumple") {
        // Squeezes of three colours all over the bundle.
        eng::Random random(12345);
        const glm::vec3 colors[] = {kBlue, kPurple, kTeal};
        for (int i = 0; i < 50; ++i) {
            const glm::vec2 at = f.At(random.Range(-0.95f, 0.95f), random.Range(-0.95f, 0.95f));
            Puddle(drops, at, random.Range(0.05f, 0.12f), colors[i % 3]);
        }
    } else {
        // Half hearts drawn against the crease: each opens into a whole heart.
        const glm::vec3 colors[] = {kRed, kPurple, kYellow};
        const float scales[] = {0.032f, 0.022f, 0.012f};
        // The crease is taken to be the edge on the negative across side.
        const glm::vec2 crease = f.centre - f.across * f.halfWidth;
        for (int heart = 0; heart < 3; ++heart) {
            for (int i = 0; i <= 60; ++i) {
                // Running t from 0 to pi traces only one half of the heart: x leaves the crease at
                // 0, swells to 16 and returns to 0, while y falls from 5 to -17.
                const float t = std::numbers::pi_v<float> * static_cast<float>(i) / 60.0f;
                const float x = 16.0f * std::pow(std::sin(t), 3.0f);
                const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
                const glm::vec2 at = crease + f.across * (0.015f + x * scales[heart]) + f.along * ((y + 2.0f) * scales[heart] - 0.1f);
                drops.push_back({at, colors[heart]});
            }
        }
    }
    return drops;
}

// Blends a soft round spot into the texture. Rows run from the top while v runs upwards, hence 1 -
// uv.y. At size 512 the radius is about 11.3 texels.
void Splat(std::vector<glm::vec3>& texture, int size, glm::vec2 uv, glm::vec3 color) {
    const float radius = kSplatRadius * static_cast<float>(size);
    const glm::vec2 centre(uv.x * static_cast<float>(size), (1.0f - uv.y) * static_cast<float>(size));
    // The window reaches 1.5 radii, where the weight has dropped to about 0.004, and is clamped to
    // the texture so that spots at the border are cut off there.
    const int x0 = std::max(0, static_cast<int>(centre.x - radius * 1.5f));
    const int x1 = std::min(size - 1, static_cast<int>(centre.x + radius * 1.5f));
    const int y0 = std::max(0, static_cast<int>(centre.y - radius * 1.5f));
    const int y1 = std::min(size - 1, static_cast<int>(centre.y + radius * 1.5f));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 offset = glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
            const float weight = std::exp(-2.5f * glm::dot(offset, offset) / (radius * radius));
            glm::vec3& texel = texture[static_cast<std::size_t>(y) * size + x];
            // Moves the texel towards the dye by up to 85 percent, so overlapping drops mix and
            // the later one dominates.
            texel += (color - texel) * (weight * 0.85f);
        }
    }
}

}  // namespace

eng::Image DyeTiePattern(const TShirtTemplate& model, int size) {
    eng::Scene scene(1);
    TShirtController* shirt = scene.Instantiate(model.Build);
    scene.RunFrame(0.0f);
    // The fold is set before the collider and the bake, so the footprint and the surface the rays
    // hit show the same folded shape.
    shirt->Fold->SetFold(1.0f);
    shirt->Fold->SetMeshCollider();
    eng::Mesh baked("pattern");
    shirt->TShirtRenderer->BakeMesh(baked);

    std::vector<glm::vec3> texture(static_cast<std::size_t>(size) * size, glm::vec3(1.0f));
    eng::PhysicsWorld& world = scene.Service<eng::PhysicsWorld>();
    const std::uint32_t mask = eng::PhysicsWorld::LayerBit(ShirtWardrobe::kPaintLayer);
    for (const Drop& drop : DropsFor(model.TieInventoryItem, FootprintOf(baked))) {
        // The ray starts at height 2, which must lie above the bundle or its upper layers are
        // missed.
        std::optional<eng::RaycastHit> hit = world.Raycast({drop.table.x, 2.0f, drop.table.y}, kDown,
                                                           eng::PhysicsWorld::kUnlimited, mask);
        while (hit) {
            Splat(texture, size, hit->textureCoord, drop.color);
            // Restarts just below the last hit; from the hit point itself the ray could find the
            // same layer again and never end.
            hit = world.Raycast(hit->point + kDown * kWalkStep, kDown, eng::PhysicsWorld::kUnlimited, mask);
        }
    }
    eng::Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4U)};
    for (std::size_t i = 0; i < texture.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            image.pixels[i * 4 + c] = static_cast<std::uint8_t>(std::lround(std::clamp(texture[i][c], 0.0f, 1.0f) * 255.0f));
        }
        image.pixels[i * 4 + 3] = 255;
    }
    return image;
}

eng::Image PaintTiePattern(const TShirtTemplate& model, int size) {
    eng::Image image = DyeTiePattern(model, size);
    const OutfitOutline outline = OutfitOutline::ForOutfit(model.OutfitInventoryItem);
    const float texel = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples the texel's centre, with v flipped as in Splat.
            const glm::vec2 uv((static_cast<float>(x) + 0.5f) * texel, 1.0f - (static_cast<float>(y) + 0.5f) * texel);
            // Anti-aliased over one pixel of the cut.
            const float inside = std::clamp(0.5f - outline.Distance(uv) / texel, 0.0f, 1.0f);
            std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c) {
                const float dyed = static_cast<float>(pixel[c]) / 255.0f;
                // The distance is negative inside the outline. On the cut it is 0, so inside is
                // 0.5 and ground and dye mix equally; half a texel inwards gives pure dye, half a
                // texel outwards pure ground.
                const float color = kGround[c] + (dyed - kGround[c]) * inside;
                pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(color, 0.0f, 1.0f) * 255.0f));
            }
        }
    }
    return image;
}

std::vector<std::filesystem::path> WriteTiePatterns(const std::filesystem::path& directory, int size) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // Creating a directory that already exists is no error, so the result is judged by whether a
    // directory is there now.
    if (error || !std::filesystem::is_directory(directory)) {
        throw std::runtime_error("--tie-patterns: cannot make the directory " + directory.string() +
                                 (error ? ": " + error.message() : ""));
    }
    const ShirtWardrobe wardrobe(nullptr, nullptr);
    std::vector<std::filesystem::path> written;
    for (const TShirtTemplate& model : wardrobe.Templates()) {
        const std::filesystem::path file = directory / (model.OutfitInventoryItem + "_" + model.TieInventoryItem + ".png");
        // A failed write throws GfxError, a runtime_error naming the file.
        eng::ImageCodec::WritePng(file, PaintTiePattern(model, size));
        // Added after the write, so an exception leaves earlier pictures on disk but returns no
        // list.
        written.push_back(file);
    }
    return written;
}

}  // namespace dye
