#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "game/content/fold_deformer.h"
#include "game/content/tie_fold.h"
#include "game/models/shirt_wardrobe.h"
#include "game/workshop/fold.h"
#include "game/workshop/t_shirt_controller.h"

namespace {

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

// One paint drop on a folded T-shirt: the first hit from above, then a new ray from just below
// each hit, until nothing is hit; the layers it soaks are counted.
void Drop(benchmark::State& state, const std::string& tie) {
    eng::Log::SetEcho(false);
    const dye::ShirtWardrobe wardrobe(nullptr, nullptr);
    eng::Scene scene(1);
    dye::TShirtController* shirt = scene.Instantiate(wardrobe.Find("tshirt", tie)->Build);
    scene.RunFrame(1.0f / 60.0f);
    shirt->Fold->SetFold(1.0f);
    shirt->Fold->SetMeshCollider();
    eng::Mesh baked("baked");
    shirt->TShirtRenderer->BakeMesh(baked);
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : baked.Positions()) {
        low = glm::min(low, glm::vec2(p.x, p.z));
        high = glm::max(high, glm::vec2(p.x, p.z));
    }
    eng::PhysicsWorld& world = scene.Service<eng::PhysicsWorld>();
    const std::uint32_t mask = eng::PhysicsWorld::LayerBit(dye::ShirtWardrobe::kPaintLayer);
    // Nozzle positions over the bundle that land on it, in a scattered order.
    std::vector<glm::vec3> nozzles;
    for (int i = 0; i < 4096 && nozzles.size() < 256; ++i) {
        const glm::vec2 t(static_cast<float>((i * 37) % 64) / 64.0f, static_cast<float>((i * 101) % 64) / 64.0f);
        const glm::vec2 at = low + (high - low) * t;
        if (world.Raycast({at.x, 2.0f, at.y}, kDown, eng::PhysicsWorld::kUnlimited, mask)) nozzles.emplace_back(at.x, 2.0f, at.y);
    }
    std::size_t next = 0;
    std::int64_t layers = 0;
    for (auto _ : state) {
        std::optional<eng::RaycastHit> hit = world.Raycast(nozzles[next], kDown, eng::PhysicsWorld::kUnlimited, mask);
        while (hit) {
            ++layers;
            hit = world.Raycast(hit->point + kDown * 0.00001f, kDown, eng::PhysicsWorld::kUnlimited, mask);
        }
        next = (next + 1) % nozzles.size();
    }
    state.counters["layers"] = benchmark::Counter(static_cast<double>(layers), benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = static_cast<double>(baked.Indices().size() / 3);
}

// One frame of the fold moving: every vertex of the cloth posed by its tie at a new Progress.
void FoldFrame(benchmark::State& state, const std::string& tie) {
    eng::Log::SetEcho(false);
    const dye::ShirtWardrobe wardrobe(nullptr, nullptr);
    eng::Scene scene(1);
    dye::TShirtController* shirt = scene.Instantiate(wardrobe.Find("tshirt", tie)->Build);
    scene.RunFrame(1.0f / 60.0f);
    eng::DeformedMeshRenderer& cloth = *shirt->TShirtRenderer;
    auto& deformer = dynamic_cast<dye::FoldDeformer&>(*cloth.GetDeformer());
    float progress = 0.0f;
    for (auto _ : state) {
        progress = progress >= 1.0f ? 0.0f : progress + 0.01f;
        deformer.SetProgress(progress);
        cloth.Refresh();
        benchmark::DoNotOptimize(cloth.DeformedMesh().Positions().data());
    }
    state.counters["vertices"] = static_cast<double>(cloth.DeformedMesh().VertexCount());
}

// One shirt model loaded for a level and its first frame (which bakes its collider): the first
// of its outfit and tie, with a fresh wardrobe each time, or one of a pair seen before.
void Load(benchmark::State& state, bool seenBefore) {
    eng::Log::SetEcho(false);
    auto wardrobe = std::make_unique<dye::ShirtWardrobe>(nullptr, nullptr);
    eng::Scene scene(1);
    const auto load = [&] {
        dye::TShirtController* shirt = scene.Instantiate(wardrobe->Find("tshirt", "crumple")->Build);
        scene.RunFrame(1.0f / 60.0f);
        scene.Destroy(&shirt->GetObject());
        scene.RunFrame(1.0f / 60.0f);
    };
    if (seenBefore) load();
    for (auto _ : state) {
        if (!seenBefore) {
            state.PauseTiming();
            wardrobe = std::make_unique<dye::ShirtWardrobe>(nullptr, nullptr);
            state.ResumeTiming();
        }
        load();
    }
}

}  // namespace

BENCHMARK_CAPTURE(Load, first, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, again, true)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(FoldFrame, accordion, std::string("accordion"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FoldFrame, sunburst, std::string("sunburst"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FoldFrame, crumple, std::string("crumple"))->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(Drop, accordion, std::string("accordion"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Drop, sunburst, std::string("sunburst"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Drop, spiral, std::string("spiral"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Drop, bullseye, std::string("bullseye"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Drop, crumple, std::string("crumple"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Drop, half_fold, std::string("half_fold"))->Unit(benchmark::kMicrosecond);
