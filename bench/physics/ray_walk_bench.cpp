/*
 * Times downward physics queries against a ten-layer mesh stack built in code. Each benchmark
 * gives the stack to a mesh collider in its own scene and fetches that scene's physics world
 * before the timed loop, so only queries are measured. One repeats raycasts through the stack
 * until one misses; the other sweeps a single sphere beside its edge.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"

namespace {

constexpr int kLayers = 10;
constexpr int kCells = 16;  // per side of a layer: 2 * 16 * 16 = 512 triangles a layer
constexpr float kThickness = 0.003f;
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

// A folded shirt's stand-in: layers of a gridded unit square, each a little higher than the last.
void BuildStack(eng::Mesh& mesh) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
    for (int layer = 0; layer < kLayers; ++layer) {
        const auto base = static_cast<std::uint32_t>(positions.size());
        for (int row = 0; row <= kCells; ++row) {
            for (int column = 0; column <= kCells; ++column) {
                const float u = static_cast<float>(column) / kCells;
                const float v = static_cast<float>(row) / kCells;
                positions.emplace_back(u - 0.5f, kThickness * static_cast<float>(layer), v - 0.5f);
                uv.emplace_back(u, v);
            }
        }
        for (int row = 0; row < kCells; ++row) {
            for (int column = 0; column < kCells; ++column) {
                // A row holds 17 vertices, one more than its cells, and base skips the earlier
                // layers: at 289 vertices a layer, layer 1, row 2, column 3 gives 289 + 34 + 3 =
                // 326.
                const std::uint32_t corner = base + static_cast<std::uint32_t>(row * (kCells + 1) + column);
                const std::uint32_t above = corner + kCells + 1;
                indices.insert(indices.end(), {corner, above + 1, corner + 1, corner, above, above + 1});
            }
        }
    }
    mesh.SetPositions(positions);
    mesh.SetUv0(uv);
    mesh.SetIndices(indices);
}

// One paint drop: the first hit from above, then a ray from just below each hit, to the table.
void RayWalk(benchmark::State& state) {
    eng::Scene scene(1);
    eng::Mesh mesh("stack");
    BuildStack(mesh);
    auto* collider = scene.CreateObject("stack")->AddComponent<eng::MeshCollider>();
    collider->SetMesh(mesh);
    eng::PhysicsWorld& world = scene.Service<eng::PhysicsWorld>();

    std::vector<glm::vec3> nozzles;
    for (int i = 0; i < 256; ++i) {
        // 37 and 101 are odd, so modulo 256 each visits every value once: scattered, but the same
        // in every run.
        const float x = static_cast<float>((i * 37) % 256) / 256.0f - 0.5f;
        const float z = static_cast<float>((i * 101) % 256) / 256.0f - 0.5f;
        // The 0.98 keeps x and z within 0.49 of the centre, inside the sheet's edge at 0.5.
        nozzles.emplace_back(x * 0.98f, 1.0f, z * 0.98f);
    }
    std::size_t next = 0;
    std::int64_t layers = 0;
    for (auto _ : state) {
        std::optional<eng::RaycastHit> hit = world.Raycast(nozzles[next], kDown);
        while (hit) {
            ++layers;
            // The step clears the surface just hit yet is far smaller than the 0.003 gap, so the
            // next layer is not skipped.
            hit = world.Raycast(hit->point + kDown * 0.00001f, kDown);
        }
        next = (next + 1) % nozzles.size();
    }
    state.counters["layers"] = benchmark::Counter(static_cast<double>(layers), benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = static_cast<double>(collider->TriangleCount());
}
BENCHMARK(RayWalk)->Unit(benchmark::kMicrosecond);

// The fallback when the thin ray finds nothing: a sphere swept down past the stack's edge.
void EdgeSphereCast(benchmark::State& state) {
    eng::Scene scene(1);
    eng::Mesh mesh("stack");
    BuildStack(mesh);
    scene.CreateObject("stack")->AddComponent<eng::MeshCollider>()->SetMesh(mesh);
    eng::PhysicsWorld& world = scene.Service<eng::PhysicsWorld>();
    // The centre lies 0.02 outside the edge at 0.5, where a thin ray would miss, but the 0.05
    // radius reaches back to 0.47.
    for (auto _ : state) benchmark::DoNotOptimize(world.SphereCast({0.52f, 1.0f, 0.1f}, 0.05f, kDown));
}
BENCHMARK(EdgeSphereCast)->Unit(benchmark::kMicrosecond);

}  // namespace
