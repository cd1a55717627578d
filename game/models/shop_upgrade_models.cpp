/*
 * Builds the shop's upgrade models out of coloured primitives and turned meshes, and paints their
 * icons from the same geometry. Build splits the item's id into a category and a level, picks that
 * category's builder and hands it a Parts helper, which creates the objects under one root. The
 * builders place everything in corner space and return a focus point; Build then moves the root
 * there and shifts its direct children back by as much. PaintIcon runs the same Build in a scene
 * of its own, so an icon follows any change to the model.
 */
#include "game/models/shop_upgrade_models.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/gfx/shader.h"
#include "game/content/icon_rasterizer.h"
#include "game/content/item_icon_painter.h"
#include "game/content/tub_lathe.h"
#include "game/inventory/shop_item.h"

namespace dye {

namespace {

constexpr glm::vec4 kWood{0.86f, 0.62f, 0.42f, 1.0f};
constexpr glm::vec4 kWoodDark{0.66f, 0.43f, 0.28f, 1.0f};
constexpr glm::vec4 kLid{0.98f, 0.96f, 0.92f, 1.0f};
constexpr glm::vec4 kGlass{0.86f, 0.93f, 0.96f, 1.0f};
constexpr glm::vec4 kTerracotta{0.88f, 0.5f, 0.36f, 1.0f};
constexpr glm::vec4 kPotCream{0.97f, 0.92f, 0.84f, 1.0f};
constexpr glm::vec4 kSoil{0.42f, 0.28f, 0.2f, 1.0f};
constexpr glm::vec4 kLeaf{0.38f, 0.72f, 0.42f, 1.0f};
constexpr glm::vec4 kLeafLight{0.56f, 0.84f, 0.46f, 1.0f};
constexpr glm::vec4 kLeafDark{0.24f, 0.56f, 0.36f, 1.0f};
constexpr glm::vec4 kCord{0.3f, 0.24f, 0.22f, 1.0f};
constexpr glm::vec4 kBulb{1.0f, 0.95f, 0.7f, 1.0f};
constexpr glm::vec4 kFrame{0.98f, 0.97f, 0.94f, 1.0f};
constexpr glm::vec4 kCanvas{0.99f, 0.98f, 0.96f, 1.0f};
// The dyes the jars and pictures are filled with.
constexpr std::array<glm::vec4, 8> kDyes{{{0.91f, 0.22f, 0.24f, 1.0f},
                                          {1.0f, 0.54f, 0.12f, 1.0f},
                                          {1.0f, 0.82f, 0.25f, 1.0f},
                                          {0.24f, 0.76f, 0.36f, 1.0f},
                                          {0.18f, 0.5f, 0.93f, 1.0f},
                                          {0.56f, 0.27f, 0.85f, 1.0f},
                                          {1.0f, 0.37f, 0.64f, 1.0f},
                                          {0.09f, 0.75f, 0.73f, 1.0f}}};

// Icons look at a model from a little above and to the side, as the reveal does.
constexpr float kIconPitch = 12.0f;
constexpr float kIconYaw = 15.0f;
constexpr float kIconMargin = 0.06f;
constexpr float kIconRimPixels = 3.0f;

// Wall-mounted parts stand this far out of the wall.
constexpr float kShelfDepth = 0.5f;
// The plank width when Shelf is given none. The cabinet's planks, side boards and top are all
// derived from it, so they move together when it changes.
constexpr float kShelfWidth = 2.3f;

// Lays parts out under one root, each mesh with its own colour.
class Parts {
public:
    // Keeps a reference to the scene and a plain pointer to the root, owning neither, so it must
    // not outlive them; Build holds one only while it lays a model out.
    Parts(eng::Scene& scene, std::shared_ptr<eng::Shader> shader, eng::Object* root)
        : scene_(scene), shader_(std::move(shader)), root_(root) {}

    // Position and angles are local to `parent`, or to the root when none is given. Parts under a
    // group are therefore placed relative to that group, not to the corner.
    eng::Object* Add(const char* name, std::shared_ptr<eng::Mesh> mesh, glm::vec4 color, glm::vec3 position,
                     glm::vec3 euler = glm::vec3(0.0f), eng::Object* parent = nullptr) {
        eng::Object* object = scene_.CreateObject(name, parent ? parent : root_);
        object->GetTransform().SetLocalPosition(position);
        object->GetTransform().SetLocalEulerAngles(euler);
        auto* renderer = object->AddComponent<eng::MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        // Without a shader the part still gets its mesh and place, but no material; readers of the
        // renderer have to allow for a null one.
        if (shader_) {
            // Each part gets its own material, since the colour is set on the material and would
            // otherwise be shared.
            auto material = std::make_shared<eng::Material>(shader_);
            material->SetColor("_Color", color);
            renderer->SetSharedMaterial(std::move(material));
        }
        return object;
    }

    // An empty object directly under the root. Build's recentring moves it like any other child,
    // and whatever hangs below it rides along.
    eng::Object* Group(const char* name, glm::vec3 position) {
        eng::Object* object = scene_.CreateObject(name, root_);
        object->GetTransform().SetLocalPosition(position);
        return object;
    }

private:
    eng::Scene& scene_;
    std::shared_ptr<eng::Shader> shader_;
    eng::Object* root_;
};

// Each profile point is a radius and a height. The vertex colours are plain white, which leaves
// the colour to the material that Add makes.
std::shared_ptr<eng::Mesh> Turned(const std::vector<glm::vec2>& profile, int segments = 28) {
    return TubLathe::Turn(profile, segments, [](int, int) { return glm::vec4(1.0f); });
}

// A pennant hanging from its top edge, seen from either side.
std::shared_ptr<eng::Mesh> Pennant(float width, float height) {
    const std::vector<glm::vec3> positions{{-width * 0.5f, 0.0f, 0.0f}, {width * 0.5f, 0.0f, 0.0f}, {0.0f, -height, 0.0f}};
    // All three normals point along -z, out of the wall into the room, and both faces share them.
    const std::vector<glm::vec3> normals(3, glm::vec3(0.0f, 0.0f, -1.0f));
    const std::vector<glm::vec2> uv{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}};
    // The same triangle twice with opposite winding, so one of the two faces the viewer from
    // either side.
    const std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 1};
    return eng::Mesh::Solid("pennant", positions, normals, uv, glm::vec4(1.0f), indices);
}

// One wall shelf: a plank on two brackets, with `jars` dye jars standing on it from the left.
void Shelf(Parts& parts, float y, int jars, int firstDye, float width = kShelfWidth) {
    parts.Add("Plank", eng::PrimitiveMeshes::Box({width, 0.08f, kShelfDepth}), kWood, {0.0f, y, -kShelfDepth * 0.5f});
    for (const float side : {-1.0f, 1.0f}) {
        // The bracket's centre lies 0.19 below the plank's: half the plank (0.04) plus half the
        // bracket (0.15), so its top meets the plank's underside. Its depth of 0.36, centred at
        // -0.18, puts its back against the wall.
        parts.Add("Bracket", eng::PrimitiveMeshes::Box({0.07f, 0.3f, 0.36f}), kWoodDark,
                  {side * (width * 0.5f - 0.25f), y - 0.19f, -0.18f});
    }
    // Four slots between end margins of 0.15, however many jars are asked for. At the default
    // width of 2.3 the pitch is 0.5 and the jars stand at x = -0.75, -0.25, 0.25 and 0.75; a fifth
    // would stand beyond the last slot.
    const float pitch = (width - 0.3f) / 4.0f;
    for (int j = 0; j < jars; ++j) {
        const glm::vec4 dye = kDyes[static_cast<std::size_t>(firstDye + j) % kDyes.size()];
        const float x = -width * 0.5f + 0.15f + pitch * (static_cast<float>(j) + 0.5f);
        // Tall and short jars take turns, so a full shelf does not read as a fence.
        const float height = j % 2 == 0 ? 0.42f : 0.32f;
        // The plank's top is at y + 0.04, and half the jar's height lifts its centre so that it
        // stands on it.
        parts.Add("Jar", eng::PrimitiveMeshes::Cylinder(0.15f, height), dye, {x, y + 0.04f + height * 0.5f, -0.25f});
        // The jar ends at y + 0.04 + height; 0.035 more is half the lid's thickness, so the lid
        // rests on the rim. A change to the lid's 0.07 needs this offset changed too.
        parts.Add("Lid", eng::PrimitiveMeshes::Cylinder(0.16f, 0.07f), kLid, {x, y + 0.075f + height, -0.25f});
    }
}

// The returned focus is chosen by hand for each level and has to be kept in step when shelves are
// moved.
glm::vec3 BuildShelves(Parts& parts, int level) {
    switch (level) {
        case 1: Shelf(parts, 2.2f, 2, 0); return {0.0f, 2.4f, -0.3f};
        case 2: Shelf(parts, 2.2f, 4, 0); return {0.0f, 2.4f, -0.3f};
        case 3:
            // The 0.9 between the shelves leaves room for the jars: the lower lids end at most at
            // 1.7 + 0.53 = 2.23, and the upper brackets start at 2.6 - 0.34 = 2.26.
            Shelf(parts, 1.7f, 3, 0);
            Shelf(parts, 2.6f, 3, 3);
            return {0.0f, 2.2f, -0.3f};
        case 4:
            Shelf(parts, 1.7f, 4, 0);
            Shelf(parts, 2.6f, 4, 4);
            return {0.0f, 2.2f, -0.3f};
        default: {
            // A cabinet of three full shelves between two side boards.
            Shelf(parts, 1.4f, 4, 0, kShelfWidth + 0.2f);
            Shelf(parts, 2.2f, 4, 4, kShelfWidth + 0.2f);
            Shelf(parts, 3.0f, 4, 2, kShelfWidth + 0.2f);
            for (const float side : {-1.0f, 1.0f}) {
                // The planks here are 2.5 wide and end at x = 1.25. A board 0.1 thick centred at
                // 1.3 has its inner face exactly there.
                parts.Add("Side", eng::PrimitiveMeshes::Box({0.1f, 2.1f, kShelfDepth}), kWoodDark,
                          {side * (kShelfWidth * 0.5f + 0.15f), 2.3f, -kShelfDepth * 0.5f});
            }
            // The side boards reach from 1.25 to 3.35, and the top, 0.1 thick and centred at 3.4,
            // lies on their ends. Its width of 2.7 is flush with their outer faces.
            parts.Add("Top", eng::PrimitiveMeshes::Box({kShelfWidth + 0.4f, 0.1f, kShelfDepth + 0.04f}), kWoodDark,
                      {0.0f, 3.4f, -kShelfDepth * 0.5f});
            return {0.0f, 2.3f, -0.3f};
        }
    }
}

// A pot of `radius` on the floor with its soil; returns the soil's height.
float Pot(Parts& parts, eng::Object* at, float radius, float height, glm::vec4 color) {
    // The profile climbs the outer wall, steps out to the rim, crosses it inwards and goes down
    // the inner wall, which gives the pot a visible thickness.
    parts.Add("Pot", Turned({{radius * 0.72f, 0.0f}, {radius, height}, {radius * 1.08f, height}, {radius * 1.08f, height + 0.05f},
                             {radius * 0.92f, height + 0.05f}, {radius * 0.7f, 0.05f}}),
              color, {0.0f, 0.0f, 0.0f}, glm::vec3(0.0f), at);
    // The soil's upper face is exactly at `height`, 0.05 below the rim's top. Its radius is
    // slightly more than the inner wall's at that height, so the edge sinks into the wall and
    // shows no gap.
    parts.Add("Soil", eng::PrimitiveMeshes::Cylinder(radius * 0.92f, 0.04f), kSoil, {0.0f, height - 0.02f, 0.0f},
              glm::vec3(0.0f), at);
    return height;
}

// `y` is the soil's height. Every offset is a multiple of `size`, so the bush keeps its shape as
// it grows.
void Bush(Parts& parts, eng::Object* at, float y, float size) {
    parts.Add("Leaves", eng::PrimitiveMeshes::Sphere(size), kLeaf, {0.0f, y + size * 0.7f, 0.0f}, glm::vec3(0.0f), at);
    parts.Add("Leaves", eng::PrimitiveMeshes::Sphere(size * 0.7f), kLeafLight, {size * 0.6f, y + size * 0.5f, -size * 0.3f},
              glm::vec3(0.0f), at);
    parts.Add("Leaves", eng::PrimitiveMeshes::Sphere(size * 0.65f), kLeafDark, {-size * 0.6f, y + size * 0.45f, 0.0f},
              glm::vec3(0.0f), at);
}

// A potted tree: a trunk with a crown of leaf balls.
void Tree(Parts& parts, eng::Object* at, float potRadius, float height) {
    // The pot's height follows from its radius: 0.34 gives 0.442, and with a trunk of 1.3 the
    // crown's main ball is centred at 1.742. The crown itself has fixed sizes, so a taller tree
    // only gets a longer trunk.
    const float soil = Pot(parts, at, potRadius, potRadius * 1.3f, kPotCream);
    parts.Add("Trunk", eng::PrimitiveMeshes::Cylinder(0.05f, height), kWoodDark, {0.0f, soil + height * 0.5f, 0.0f},
              glm::vec3(0.0f), at);
    const float top = soil + height;
    parts.Add("Crown", eng::PrimitiveMeshes::Sphere(0.42f), kLeaf, {0.0f, top, 0.0f}, glm::vec3(0.0f), at);
    parts.Add("Crown", eng::PrimitiveMeshes::Sphere(0.3f), kLeafLight, {0.3f, top - 0.22f, -0.12f}, glm::vec3(0.0f), at);
    parts.Add("Crown", eng::PrimitiveMeshes::Sphere(0.32f), kLeafDark, {-0.3f, top - 0.18f, 0.05f}, glm::vec3(0.0f), at);
    parts.Add("Crown", eng::PrimitiveMeshes::Sphere(0.26f), kLeafLight, {0.05f, top + 0.32f, -0.08f}, glm::vec3(0.0f), at);
}

// Plants stand in groups on the floor, so Pot, Bush and Tree can work around the group's origin.
glm::vec3 BuildPlants(Parts& parts, int level) {
    eng::Object* right = parts.Group("RightPlant", {1.85f, 0.0f, -0.55f});
    switch (level) {
        // Pot runs first, as an argument, and the soil height it returns (0.34 here) becomes the
        // base of the bush.
        case 1: Bush(parts, right, Pot(parts, right, 0.22f, 0.34f, kTerracotta), 0.24f); return {1.85f, 0.5f, -0.55f};
        case 2: Bush(parts, right, Pot(parts, right, 0.32f, 0.5f, kTerracotta), 0.36f); return {1.85f, 0.7f, -0.55f};
        case 3: Tree(parts, right, 0.34f, 1.3f); return {1.85f, 1.2f, -0.55f};
        default: {
            Tree(parts, right, 0.36f, 1.6f);
            eng::Object* left = parts.Group("LeftPlant", {-1.95f, 0.0f, -0.55f});
            Bush(parts, left, Pot(parts, left, 0.3f, 0.46f, kTerracotta), 0.34f);
            // Levels 4 and 5 share the tree and the left plant; level 4 stops here, before the
            // middle pot. With plants on both sides, the focus moves to x = 0.
            if (level == 4) return {0.0f, 1.0f, -0.55f};
            // A low pot under the shelves joins the two.
            eng::Object* middle = parts.Group("MiddlePlant", {0.75f, 0.0f, -0.75f});
            Bush(parts, middle, Pot(parts, middle, 0.24f, 0.36f, kPotCream), 0.26f);
            return {0.0f, 1.0f, -0.6f};
        }
    }
}

// A lamp hanging on its cord from the ceiling, the bulb at `y`, with or without a shade.
void Pendant(Parts& parts, float x, float y, bool shade, glm::vec4 shadeColor) {
    eng::Object* lamp = parts.Group("Pendant", {x, y, -0.9f});
    constexpr float kCordLength = 2.0f;
    // The cord's lower end is 0.1 above the bulb's centre and it runs 2.0 up from there.
    parts.Add("Cord", eng::PrimitiveMeshes::Cylinder(0.015f, kCordLength), kCord, {0.0f, kCordLength * 0.5f + 0.1f, 0.0f},
              glm::vec3(0.0f), lamp);
    parts.Add("Bulb", eng::PrimitiveMeshes::Sphere(0.11f), kBulb, {0.0f, 0.0f, 0.0f}, glm::vec3(0.0f), lamp);
    // A bare lamp ends here, so `shadeColor` has no effect on it.
    if (!shade) return;
    // Up the outside of the cone, across a narrow lip and down the inside: the shade is a thin
    // shell, open at the bottom around the bulb.
    parts.Add("Shade", Turned({{0.36f, -0.05f}, {0.09f, 0.3f}, {0.07f, 0.3f}, {0.33f, -0.05f}}), shadeColor,
              {0.0f, 0.02f, 0.0f}, glm::vec3(0.0f), lamp);
}

// Coloured bulbs on a wire that sags across the top of the corner.
void StringLights(Parts& parts, float y) {
    constexpr int kBulbs = 11;
    constexpr float kSpan = 4.4f;
    for (int k = 0; k < kBulbs; ++k) {
        // Runs from 0 at the first bulb to exactly 1 at the last, hence the division by one less
        // than the count; there must be at least two bulbs.
        const float t = static_cast<float>(k) / static_cast<float>(kBulbs - 1);
        const float x = -kSpan * 0.5f + kSpan * t;
        // Half a sine wave: no sag at the ends and the full 0.35 at the middle bulb, k = 5. With y
        // = 4.55 that bulb hangs at 4.2.
        const float sag = 0.35f * std::sin(t * std::numbers::pi_v<float>);
        parts.Add("Light", eng::PrimitiveMeshes::Sphere(0.07f), kDyes[static_cast<std::size_t>(k) % kDyes.size()],
                  {x, y - sag, -0.12f});
        // Eleven bulbs need ten pieces of wire, so the last bulb starts none.
        if (k + 1 < kBulbs) {
            // Each span of wire runs straight to the next bulb.
            const float nextT = static_cast<float>(k + 1) / static_cast<float>(kBulbs - 1);
            // The wire passes 0.06 above the bulbs' centres. Both ends repeat the position and sag
            // formulas above; change them together or the wire leaves the bulbs.
            const glm::vec2 from(x, y - sag + 0.06f);
            const glm::vec2 to(-kSpan * 0.5f + kSpan * nextT, y - 0.35f * std::sin(nextT * std::numbers::pi_v<float>) + 0.06f);
            const glm::vec2 span = to - from;
            // The box lies along x, so it is turned about z by the span's slope. The first span
            // drops about 0.108 over 0.44, which gives about -13.8 degrees.
            const float degrees = std::atan2(span.y, span.x) * 180.0f / std::numbers::pi_v<float>;
            parts.Add("Wire", eng::PrimitiveMeshes::Box({glm::length(span), 0.015f, 0.015f}), kCord,
                      {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, -0.12f}, {0.0f, 0.0f, degrees});
        }
    }
}

// The focus is the same at every level, as the lamps always hang around x = 0 near the same
// height.
glm::vec3 BuildLamps(Parts& parts, int level) {
    const glm::vec4 shade = kDyes[6];
    switch (level) {
        case 1: Pendant(parts, 0.0f, 4.1f, false, shade); return {0.0f, 4.0f, -0.9f};
        case 2: Pendant(parts, 0.0f, 4.1f, true, shade); return {0.0f, 4.0f, -0.9f};
        case 3:
            Pendant(parts, -0.9f, 4.1f, true, shade);
            Pendant(parts, 0.9f, 4.1f, true, kDyes[7]);
            return {0.0f, 4.0f, -0.9f};
        default:
            Pendant(parts, -1.2f, 4.1f, true, shade);
            Pendant(parts, 0.0f, 3.95f, true, kDyes[2]);
            Pendant(parts, 1.2f, 4.1f, true, kDyes[7]);
            // Build lets through levels 1 to 5 only, so the default case means 4 or 5, and just
            // the last adds the string.
            if (level >= 5) StringLights(parts, 4.55f);
            return {0.0f, 4.0f, -0.9f};
    }
}

// A framed picture on the wall: a dyed bullseye of rings in the dyes from `firstDye`.
void Picture(Parts& parts, glm::vec2 at, glm::vec2 size, int firstDye, int rings) {
    eng::Object* picture = parts.Group("Picture", {at.x, at.y, 0.0f});
    parts.Add("Frame", eng::PrimitiveMeshes::Box({size.x + 0.12f, size.y + 0.12f, 0.06f}), kFrame, {0.0f, 0.0f, -0.03f},
              glm::vec3(0.0f), picture);
    parts.Add("Canvas", eng::PrimitiveMeshes::Box({size.x, size.y, 0.02f}), kCanvas, {0.0f, 0.0f, -0.07f}, glm::vec3(0.0f),
              picture);
    // The shorter side sets the outer radius, so the bullseye stays on the canvas whatever its
    // shape.
    const float outer = std::min(size.x, size.y) * 0.45f;
    for (int r = 0; r < rings; ++r) {
        // Radii shrink in equal steps and never reach zero: a canvas of 0.5 by 0.6 with three
        // rings gives 0.225, 0.15 and 0.075.
        const float radius = outer * (1.0f - static_cast<float>(r) / static_cast<float>(rings));
        // The rings are whole discs, turned by 90 degrees to face the room. Each stands 0.004
        // further out than the larger one before it, so its face covers the middle instead of
        // coinciding with it.
        parts.Add("Ring", eng::PrimitiveMeshes::Cylinder(radius, 0.01f), kDyes[static_cast<std::size_t>(firstDye + r) % kDyes.size()],
                  {0.0f, 0.0f, -0.085f - 0.004f * static_cast<float>(r)}, {90.0f, 0.0f, 0.0f}, picture);
    }
}

// Little flags on a cord across the left of the wall.
void Bunting(Parts& parts, float y) {
    constexpr int kFlags = 6;
    constexpr float kSpan = 1.2f;
    for (int k = 0; k < kFlags; ++k) {
        // Flags sit at the centres of six equal slots of 0.2, from x = -2.35 to -1.35; at 0.18
        // wide they leave a small gap between neighbours.
        const float x = -2.45f + kSpan * (static_cast<float>(k) + 0.5f) / kFlags;
        // Steps of three through the eight dyes give 0, 3, 6, 1, 4, 7, so no colour repeats among
        // the flags.
        parts.Add("Flag", Pennant(0.18f, 0.24f), kDyes[static_cast<std::size_t>(k * 3) % kDyes.size()], {x, y, -0.05f});
    }
    parts.Add("Cord", eng::PrimitiveMeshes::Box({kSpan, 0.015f, 0.015f}), kCord, {-2.45f + kSpan * 0.5f, y, -0.05f});
}

// The workshop's sign: a wooden board with a row of dye dots and a swirl.
void Sign(Parts& parts) {
    eng::Object* sign = parts.Group("Sign", {1.9f, 3.0f, 0.0f});
    parts.Add("Board", eng::PrimitiveMeshes::Box({1.0f, 0.6f, 0.08f}), kWood, {0.0f, 0.0f, -0.06f}, glm::vec3(0.0f), sign);
    parts.Add("Rim", eng::PrimitiveMeshes::Box({1.1f, 0.7f, 0.04f}), kWoodDark, {0.0f, 0.0f, -0.02f}, glm::vec3(0.0f), sign);
    for (int k = 0; k < 5; ++k) {
        // Five dots, 0.17 apart, are centred on the board from -0.34 to 0.34. The dye index is not
        // wrapped here or in the swirl, so it must stay below the palette's size.
        parts.Add("Dot", eng::PrimitiveMeshes::Cylinder(0.07f, 0.02f), kDyes[static_cast<std::size_t>(k)],
                  {-0.34f + 0.17f * static_cast<float>(k), -0.15f, -0.11f}, {90.0f, 0.0f, 0.0f}, sign);
    }
    for (int r = 0; r < 3; ++r) {
        // Concentric discs of radius 0.16, 0.11 and 0.06, each a little further out than the last,
        // as in Picture.
        parts.Add("Swirl", eng::PrimitiveMeshes::Cylinder(0.16f - 0.05f * static_cast<float>(r), 0.01f),
                  kDyes[static_cast<std::size_t>(4 + r)], {0.0f, 0.1f, -0.11f - 0.004f * static_cast<float>(r)},
                  {90.0f, 0.0f, 0.0f}, sign);
    }
}

glm::vec3 BuildDecor(Parts& parts, int level) {
    switch (level) {
        case 1: Picture(parts, {-1.85f, 2.5f}, {0.5f, 0.6f}, 0, 3); return {-1.85f, 2.5f, -0.1f};
        case 2: Picture(parts, {-1.85f, 2.5f}, {0.75f, 0.9f}, 4, 4); return {-1.85f, 2.5f, -0.1f};
        case 3:
            Picture(parts, {-1.85f, 2.9f}, {0.75f, 0.75f}, 4, 4);
            Picture(parts, {-1.85f, 1.8f}, {0.55f, 0.55f}, 1, 3);
            return {-1.85f, 2.4f, -0.1f};
        default:
            Picture(parts, {-1.85f, 2.9f}, {0.75f, 0.75f}, 4, 4);
            Picture(parts, {-1.85f, 1.8f}, {0.55f, 0.55f}, 1, 3);
            Bunting(parts, 3.75f);
            if (level >= 5) Sign(parts);
            // The sign hangs at x = 1.9, opposite the pictures at -1.85, so with it the focus
            // moves to the middle of the wall.
            return level >= 5 ? glm::vec3(0.0f, 3.0f, -0.1f) : glm::vec3(-1.85f, 2.8f, -0.1f);
    }
}

}  // namespace

// The scene is local and owns the objects; the rasterizer is handed raw mesh pointers from them,
// so painting has to finish before the scene goes.
eng::Image ShopUpgradeModels::PaintIcon(const ShopItem& level, int pixels) const {
    eng::Scene scene(1);
    const Model model = Build(scene, level, nullptr);
    if (!model.root) {
        // Four zero bytes for each pixel. The cast comes first so that the whole product is
        // computed as size_t rather than int.
        return eng::Image{pixels, pixels, std::vector<std::uint8_t>(static_cast<std::size_t>(pixels) * pixels * 4U, 0)};
    }
    std::vector<eng::MeshRenderer*> renderers;
    model.root->GetComponentsInChildren(renderers, true);
    IconRasterizer sketch(kIconPitch, kIconYaw);
    for (const eng::MeshRenderer* renderer : renderers) {
        const std::shared_ptr<eng::Material>& material = renderer->SharedMaterial();
        // Models built without a shader have no materials, and their parts are painted white.
        const glm::vec4 colour = material && material->HasProperty("_Color") ? material->GetColor("_Color") : glm::vec4(1.0f);
        // The world matrix carries the group, the part and the root's shift to the focus, so
        // nested parts land where the model has them.
        sketch.Add({renderer->GetMesh().get(), renderer->GetTransform().LocalToWorld(), colour});
    }
    return ItemIconPainter::WithRim(sketch.Paint(pixels, kIconMargin), kIconRimPixels);
}

// Checks the form of the id, not whether the category exists: "shop_hats_2" gives ("hats", 2), and
// Build turns it away afterwards.
std::pair<std::string, int> ShopUpgradeModels::CategoryAndLevel(const std::string& id) {
    constexpr std::string_view kPrefix = "shop_";
    const std::size_t underscore = id.rfind('_');
    // The last underscore must come after at least one character of category. In "shop_3" it is
    // the prefix's own, and in "shop__3" the category would be empty; both give level 0.
    if (id.rfind(kPrefix, 0) != 0 || underscore == std::string::npos || underscore <= kPrefix.size()) return {"", 0};
    const std::string digits = id.substr(underscore + 1);
    // Exactly one digit from 1 to 5, so "shop_lamps_10", "shop_lamps_0" and "shop_lamps_" are all
    // refused.
    if (digits.size() != 1 || digits[0] < '1' || digits[0] > '5') return {"", 0};
    return {id.substr(kPrefix.size(), underscore - kPrefix.size()), digits[0] - '0'};
}

ShopUpgradeModels::Model ShopUpgradeModels::Build(eng::Scene& scene, const ShopItem& level, eng::Object* corner) const {
    const auto [category, number] = CategoryAndLevel(level.UniqueId);
    using BuildFn = glm::vec3 (*)(Parts&, int);
    BuildFn build = nullptr;
    if (category == "shelves") build = BuildShelves;
    if (category == "plants") build = BuildPlants;
    if (category == "lamps") build = BuildLamps;
    if (category == "decor") build = BuildDecor;
    // Leaves before anything is created, so a refused id adds no object to the scene and returns a
    // null root.
    if (!build || number == 0) return {};
    eng::Object* root = scene.CreateObject(level.UniqueId, corner);
    Parts parts(scene, shader_, root);
    // The root is still where it was created while the builder runs, so the parts' local positions
    // are corner coordinates.
    const glm::vec3 focus = build(parts, number);
    // The root stands at the model's middle, so the reveal's growth and wobble happen about it.
    root->GetTransform().SetLocalPosition(focus);
    // Only direct children are shifted, since nested parts follow their group. On the level 1
    // shelf the plank at (0, 2.2, -0.25) with the focus (0, 2.4, -0.3) becomes (0, -0.2, 0.05),
    // which the root's own position brings back to where it was.
    for (eng::Object* part : root->Children()) {
        part->GetTransform().SetLocalPosition(part->GetTransform().LocalPosition() - focus);
    }
    return {root, focus};
}

}  // namespace dye
