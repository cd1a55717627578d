// Whole frames of the game as the bot plays its first level on the GPU, each finished before it
// is timed (through --frame-stats), reported as the median frame per phase in milliseconds
// (the counters; the time column is the whole level), with no ads filled. For a phone-like budget
// on llvmpipe:
//   LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy taskset -c 0,1 bench_frames
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/graphics.h"
#include "engine/platform/app.h"
#include "engine/sdk/ad_fill.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/scene/game_scene.h"
#include "game/workshop/fluid_quality.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Far more than one level takes the bot.
constexpr long kFrameLimit = 60 * 120;
constexpr std::uint64_t kSeed = 3;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

// Plays the first level and returns each frame's wall time by phase.
std::map<std::string, std::vector<double>> PlayLevel(dye::FluidQuality::Tier tier, const std::filesystem::path& dir) {
    eng::RunOptions options;
    options.headless = true;
    options.fixedDeltaTime = kFrame;
    options.frames = kFrameLimit;
    options.seed = kSeed;
    options.dataDir = dir / "data";
    options.frameStats = dir / "frames.jsonl";
    std::filesystem::create_directories(options.dataDir);
    {
        eng::App app(options);
        eng::Scene scene(options.seed);
        if (!app.Open(scene)) return {};
        dye::GameSceneOptions sceneOptions;
        sceneOptions.dataDir = options.dataDir;
        sceneOptions.silent = true;
        sceneOptions.renderer = &app.GetRenderer();
        sceneOptions.quality = tier;
        // On a phone the publisher's SDK draws its videos itself; its stand-in here would only
        // add full-screen cards to the game's frames.
        sceneOptions.adFill = eng::AdFill::None;
        sceneOptions.graphics = std::make_shared<eng::Graphics>(sceneOptions.assetsDir / "shaders");
        dye::GameScene game(scene, sceneOptions);
        dye::AutoplayBot bot(scene, game.Controller(), options.seed);
        app.AddInputSource([&bot](double time, eng::Input& input) { bot.Feed(time, input); });
        app.SetFrameLabel([&game]() -> std::string_view {
            const dye::LevelPhase* phase = game.Controller().GetCurrentPhase();
            return phase ? phase->PhaseName() : std::string_view("none");
        });
        // The level is over once the next one is set up.
        const dye::Level* first = nullptr;
        app.AddFrameHook([&] {
            const dye::Level* current = game.Controller().CurrentLevel;
            if (!first) first = current;
            if (current != first) scene.GetSystem().Quit();
        });
        app.Run(scene);
    }
    std::map<std::string, std::vector<double>> byPhase;
    std::ifstream in(options.frameStats->string());
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json frame = nlohmann::json::parse(line);
        byPhase[frame["phase"].get<std::string>()].push_back(frame["wall_ms"].get<double>());
    }
    return byPhase;
}

void LevelFrames(benchmark::State& state) {
    const auto tier = state.range(0) == 0 ? dye::FluidQuality::Tier::Low : dye::FluidQuality::Tier::High;
    eng::Log::SetEcho(false);
    for (auto _ : state) {
        const TempDir dir("dyeworks-bench-frames-" + std::string(dye::FluidQuality::ToString(tier)));
        const auto byPhase = PlayLevel(tier, dir.Path());
        if (byPhase.empty()) {
            state.SkipWithError("the game could not be played headless");
            break;
        }
        double total = 0.0;
        for (const auto& [phase, frames] : byPhase) {
            state.counters[phase] = Median(frames);
            for (const double frame : frames) total += frame;
        }
        state.SetIterationTime(total / 1000.0);
    }
    state.SetLabel(std::string(dye::FluidQuality::ToString(tier)) + " tier, median ms per phase");
}
BENCHMARK(LevelFrames)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
