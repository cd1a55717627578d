// One dye simulation step, literal against fast, finished on the GPU. For a phone-like budget
// on llvmpipe run it as: LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen taskset -c 0,1 bench_fluid
// On a shared machine add --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// so both pipelines see the same load, and compare medians.
#include <GLES3/gl3.h>

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/gfx/graphics.h"
#include "engine/platform/window.h"
#include "game/workshop/fluid_noise.h"
#include "game/workshop/fluid_simulation.h"

namespace {

using dye::FluidSimulation;

const std::filesystem::path kShaderDir = std::filesystem::path(DYE_ASSETS_DIR) / "shaders";
constexpr float kFrame = 1.0f / 60.0f;
// A nozzle over four layers of folded cloth: four drops and four pushes a step.
constexpr int kDropsPerStep = 4;

eng::Window& HeadlessWindow() {
    static const std::unique_ptr<eng::Window> window = [] {
        eng::Window::Options options;
        options.width = 32;
        options.height = 32;
        options.headless = true;
        return std::make_unique<eng::Window>(options);
    }();
    return *window;
}

void Pour(FluidSimulation& simulation, eng::Random& random) {
    for (int i = 0; i < kDropsPerStep; ++i) {
        const glm::vec2 at(random.Range(0.2f, 0.8f), random.Range(0.2f, 0.8f));
        simulation.AddImpulse(FluidSimulation::VelocityImpulse(at, 0.06f, 1.0f));
        simulation.AddColor(FluidSimulation::ColorSplat(at, 0.04f, glm::vec4(0.9f, 0.2f, 0.4f, 1.0f)));
    }
}

void FluidStep(benchmark::State& state, FluidSimulation::PipelineKind pipeline) {
    HeadlessWindow();
    eng::Scene scene(1);
    scene.GetTime().SetFixedStep(kFrame);
    FluidSimulation* simulation = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        simulation = scene.CreateObject("FluidSimulation")->AddComponent<FluidSimulation>();
        simulation->LoadShaders(kShaderDir);
        simulation->Graphics = std::make_shared<eng::Graphics>(kShaderDir);
        simulation->NoiseTexture = dye::FluidNoise::CreateTexture();
        simulation->Pipeline = pipeline;
        simulation->TextureSize = static_cast<int>(state.range(0));
        simulation->FlowTextureSize = static_cast<int>(state.range(1));
        simulation->PoisonIterations = static_cast<int>(state.range(2));
    }
    eng::Random random(3);
    // Warm up: programs built, textures made, and the dye already moving, as it is mid-pour.
    for (int i = 0; i < 3; ++i) {
        Pour(*simulation, random);
        scene.RunFrame(kFrame);
    }
    glFinish();
    for (auto _ : state) {
        Pour(*simulation, random);
        scene.RunFrame(kFrame);
        glFinish();
    }
    const FluidSimulation::StepStats& stats = simulation->LastStepStats();
    state.counters["draws"] = stats.Draws;
    state.counters["copies"] = stats.Copies;
}

// Named FluidStep/<pipeline>/<dye size>/<flow size>/<iterations>: the flow of the dye's size
// with the solve the tiers had before they halved it, then the low and the high tier.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({256, 256, 20})->Args({256, 128, 5})->Args({512, 512, 50})->Args({512, 256, 12});
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_CAPTURE(FluidStep, literal, FluidSimulation::PipelineKind::Literal)->Apply(Sizes);
BENCHMARK_CAPTURE(FluidStep, fast, FluidSimulation::PipelineKind::Fast)->Apply(Sizes);

}  // namespace
