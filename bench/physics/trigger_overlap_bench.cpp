// A frame's trigger overlaps while a dense mesh sits in a trigger volume, as the shirt does in
// the tub's water: the mesh moves a hair every frame, so the world re-examines the pair each time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/i_trigger_listener.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"

namespace {

// A rumpled unit sheet of about the asked number of triangles.
void BuildSheet(eng::Mesh& mesh, int triangles) {
    const int cells = std::max(1, static_cast<int>(std::lround(std::sqrt(triangles / 2.0))));
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(cells);
            const float v = static_cast<float>(row) / static_cast<float>(cells);
            positions.emplace_back(u - 0.5f, 0.05f * std::sin(9.0f * u) * std::cos(7.0f * v), v - 0.5f);
            uv.emplace_back(u, v);
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const auto corner = static_cast<std::uint32_t>(row * (cells + 1) + column);
            const auto above = corner + static_cast<std::uint32_t>(cells + 1);
            indices.insert(indices.end(), {corner, above + 1, corner + 1, corner, above, above + 1});
        }
    }
    mesh.SetPositions(positions);
    mesh.SetUv0(uv);
    mesh.SetIndices(indices);
}

struct Counter : eng::Component, eng::ITriggerListener {
    int enters = 0;
    void OnTriggerEnter(eng::Collider&) override { ++enters; }
};

enum class Volume { BoxAround, BoxCutting, Sphere };

// The sheet stands on edge so that a cutting box's top crosses every row of cells, as a water
// line crosses a dunked shirt; "around" holds all of it, the sphere takes a bite of its middle.
void TriggerOverlap(benchmark::State& state, Volume volume) {
    eng::Scene scene(1);
    eng::Mesh mesh("sheet");
    BuildSheet(mesh, static_cast<int>(state.range(0)));
    eng::Object* sheet = scene.CreateObject("sheet");
    sheet->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* collider = sheet->AddComponent<eng::MeshCollider>();
    collider->SetMesh(mesh);

    eng::Object* water = scene.CreateObject("water");
    if (volume == Volume::Sphere) {
        water->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.3f});
        water->AddComponent<eng::SphereCollider>()->SetRadius(0.32f);
    } else {
        water->GetTransform().SetLocalPosition({0.0f, volume == Volume::BoxAround ? 0.0f : -0.6f, 0.0f});
        water->AddComponent<eng::BoxCollider>()->SetSize({1.5f, 1.5f, 1.5f});
    }
    water->GetComponent<eng::Collider>()->SetIsTrigger(true);
    auto* counter = water->AddComponent<Counter>();

    int frame = 0;
    for (auto _ : state) {
        sheet->GetTransform().SetLocalPosition({0.0f, 0.001f * static_cast<float>(frame++ % 2), 0.0f});
        scene.RunFrame(1.0f / 60.0f);
    }
    if (counter->enters != 1) state.SkipWithError("the sheet was not in the volume");
    state.counters["triangles"] = static_cast<double>(collider->TriangleCount());
}
BENCHMARK_CAPTURE(TriggerOverlap, box_vs_mesh, Volume::BoxAround)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TriggerOverlap, box_cuts_mesh, Volume::BoxCutting)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TriggerOverlap, sphere_vs_mesh, Volume::Sphere)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
