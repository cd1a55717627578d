/*
 * Builds the static room out of primitive meshes: a table with a square hole, the mat that covers
 * it, floor, wall, shelf and jars, plus the one light. Build places everything under a single set
 * object, using Props to create each coloured piece and AddFrame for the slabs that need the hole.
 * Positions are literal numbers that depend on each other, so moving one piece usually means
 * moving its neighbours.
 */
#include "game/scene/workshop_set.h"

#include <memory>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/light.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/gfx/shader.h"
#include "game/models/tub_models.h"
#include "game/phases/work_mat.h"

namespace dye {
namespace {

constexpr glm::vec4 kTableWood{0.93f, 0.71f, 0.5f, 1.0f};
constexpr glm::vec4 kTableEdge{0.8f, 0.55f, 0.37f, 1.0f};
constexpr glm::vec4 kWorkMat{0.62f, 0.86f, 0.8f, 1.0f};
constexpr glm::vec4 kMatBorder{0.98f, 0.96f, 0.9f, 1.0f};
constexpr glm::vec4 kWall{0.99f, 0.86f, 0.8f, 1.0f};
constexpr glm::vec4 kFloor{0.85f, 0.72f, 0.66f, 1.0f};
constexpr glm::vec4 kShelf{0.98f, 0.94f, 0.88f, 1.0f};

// Creates drawable objects that share one shader. It holds the scene by reference and is meant to
// live only as long as the build.
class Props {
public:
    Props(eng::Scene& scene, std::shared_ptr<eng::Shader> shader) : scene_(scene), shader_(std::move(shader)) {}

    eng::Object* Add(const std::string& name, eng::Object* parent, std::shared_ptr<eng::Mesh> mesh, glm::vec4 color,
                     glm::vec3 position) {
        eng::Object* object = scene_.CreateObject(name, parent);
        object->GetTransform().SetLocalPosition(position);
        // Each prop gets its own material because the colour is stored in it; a shared one would
        // give every prop the last colour set.
        auto material = std::make_shared<eng::Material>(shader_);
        material->SetColor("_Color", color);
        auto* renderer = object->AddComponent<eng::MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        renderer->SetSharedMaterial(std::move(material));
        return object;
    }

private:
    eng::Scene& scene_;
    std::shared_ptr<eng::Shader> shader_;
};

// A slab of the given outer size and thickness, centred at `centre`, around the table's opening
// (centred at the origin): four boxes.
void AddFrame(Props& props, const std::string& name, eng::Object* parent, glm::vec3 size, glm::vec3 centre,
              glm::vec4 color) {
    // The hole stays at the origin whatever the centre is, so the slab must reach past it on all
    // four sides or a box would get a negative size.
    const float hole = TubModels::kOpeningHalfSize;
    const float left = centre.x - size.x * 0.5f;
    const float right = centre.x + size.x * 0.5f;
    const float front = centre.z - size.z * 0.5f;
    const float back = centre.z + size.z * 0.5f;
    auto box = [&](const char* side, float x0, float x1, float z0, float z1) {
        props.Add(name + side, parent, eng::PrimitiveMeshes::Box({x1 - x0, size.y, z1 - z0}), color,
                  {(x0 + x1) * 0.5f, centre.y, (z0 + z1) * 0.5f});
    };
    // Left and right run the full depth, while front and back fill only the gap between them, so
    // no corner is covered twice. For the table top, x runs from -3.5 to 3.5 and z from -2.6 to
    // 3.4.
    box("Left", left, -hole, front, back);
    box("Right", hole, right, front, back);
    box("Front", -hole, hole, front, -hole);
    box("Back", -hole, hole, hole, back);
}

}  // namespace

WorkshopSet::Parts WorkshopSet::Build(eng::Scene& scene, eng::Object* parent, std::shared_ptr<eng::Shader> standardShader) {
    Props props(scene, std::move(standardShader));
    eng::Object* set = scene.CreateObject("WorkshopSet", parent);

    // A warm window light from the upper left, with a generous fill so nothing goes muddy.
    eng::Object* sun = scene.CreateObject("Sun", set);
    sun->GetTransform().SetLocalEulerAngles({62.0f, 35.0f, 0.0f});
    auto* light = sun->AddComponent<eng::Light>();
    light->Color = {0.5f, 0.46f, 0.4f, 1.0f};
    light->Ambient = {0.68f, 0.66f, 0.68f, 1.0f};

    // The table top is at y = 0, where the shirt lies, with the sink's opening under the shirt.
    AddFrame(props, "Table", set, {7.0f, 0.4f, 6.0f}, {0.0f, -0.2f, 0.4f}, kTableWood);
    // Spans y = -0.42 to -0.30 and sticks out 0.05 beyond the table top on every side, so it shows
    // as a rim below the surface.
    AddFrame(props, "TableEdge", set, {7.1f, 0.12f, 6.1f}, {0.0f, -0.36f, 0.4f}, kTableEdge);

    // The mat with its border is the opening's lid.
    eng::Object* lid = scene.CreateObject("WorkMat", set);
    // The border's top is at y = 0.02 and the mat's at 0.025, which keeps the two surfaces from
    // flickering against each other and leaves a 0.1 wide border visible. Both hang under the lid,
    // so moving it carries them together.
    props.Add("MatBorder", lid, eng::PrimitiveMeshes::Box({4.3f, 0.02f, 4.3f}), kMatBorder, {0.0f, 0.01f, 0.0f});
    props.Add("Mat", lid, eng::PrimitiveMeshes::Box({4.1f, 0.02f, 4.1f}), kWorkMat, {0.0f, 0.015f, 0.0f});
    auto* workMat = lid->AddComponent<WorkMat>();
    workMat->AwayPosition = {0.0f, 0.0f, kMatAwayZ};

    props.Add("Floor", set, eng::PrimitiveMeshes::Plane(30.0f, 30.0f), kFloor, {0.0f, -1.6f, 6.0f});
    props.Add("Wall", set, eng::PrimitiveMeshes::Box({30.0f, 12.0f, 0.2f}), kWall, {0.0f, 3.0f, 5.5f});
    // The shelf's back edge, 5.1 + 0.3, meets the wall's front face at z = 5.4, and its top is at
    // y = 2.66.
    props.Add("Shelf", set, eng::PrimitiveMeshes::Box({4.0f, 0.12f, 0.6f}), kShelf, {0.0f, 2.6f, 5.1f});
    const glm::vec4 jars[] = {{0.98f, 0.45f, 0.58f, 1.0f}, {1.0f, 0.75f, 0.25f, 1.0f}, {0.4f, 0.7f, 0.98f, 1.0f},
                              {0.55f, 0.85f, 0.45f, 1.0f}};
    // The count must match the colours above. Jars stand at x = -1.4, -0.45, 0.5 and 1.45, and a
    // centre height of 2.91 less half of 0.5 rests them on the shelf's top.
    for (int i = 0; i < 4; ++i) {
        const float x = -1.4f + 0.95f * static_cast<float>(i);
        props.Add("Jar" + std::to_string(i), set, eng::PrimitiveMeshes::Cylinder(0.22f, 0.5f), jars[i],
                  {x, 2.91f, 5.1f});
    }
    return {set, workMat};
}

}  // namespace dye
