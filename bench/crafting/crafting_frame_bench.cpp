// One frame of the whole game scene's simulation while the player works: rubbing the fold,
// tapping bands and pouring dye (the bottle's ray walk through the layers, the smoothing, the
// pointer). Logic only: the dye simulation's GPU step is timed by bench_fluid. For a phone-like
// budget run it as: taskset -c 0,1 bench_crafting
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/scene/game_scene.h"
#include "game/workshop/fluid_paint_tool.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game as the bot plays it, stopped in the step to time.
class PlayedGame {
public:
    explicit PlayedGame(const std::string& name) : data_("dyeworks-bench-" + name), scene_(7) {
        dye::GameSceneOptions options;
        options.dataDir = data_.Path();
        options.silent = true;
        game_ = std::make_unique<dye::GameScene>(scene_, options);
        bot_ = std::make_unique<dye::AutoplayBot>(scene_, game_->Controller(), 1);
    }

    void Frame() {
        time_ += kFrame;
        bot_->Feed(time_, scene_.GetInput());
        scene_.RunFrame(kFrame);
    }
    bool PlayUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 60 * 120 && !done(); ++i) Frame();
        return done();
    }
    bool InPhase(std::string_view name) const {
        const dye::LevelPhase* phase = game_->Controller().GetCurrentPhase();
        return phase && phase->PhaseName() == name && phase->HasEnteredPhase;
    }
    const dye::FluidPaintTool& Tool() const { return *game_->Controller().FluidPaintTool; }

private:
    // Outlives the game that writes into it.
    TempDir data_;
    eng::Scene scene_;
    std::unique_ptr<dye::GameScene> game_;
    std::unique_ptr<dye::AutoplayBot> bot_;
    double time_ = 0.0;
};

// Times frames while `during` holds; each run plays a fresh game up to it, and is short enough
// to stay inside the step.
void TimeFrames(benchmark::State& state, const std::string& name, const std::function<bool(PlayedGame&)>& during) {
    PlayedGame game(name);
    if (!game.PlayUntil([&] { return during(game); })) {
        state.SkipWithError("the bot never reached the step");
        return;
    }
    for (auto _ : state) game.Frame();
    if (!during(game)) state.SkipWithError("the step ended inside the timed frames");
}

void GameFrame_Fold(benchmark::State& state) {
    TimeFrames(state, "fold", [](PlayedGame& game) { return game.InPhase("FoldPhase"); });
}
BENCHMARK(GameFrame_Fold)->Unit(benchmark::kMicrosecond)->Iterations(60)->Repetitions(5);

void GameFrame_Bands(benchmark::State& state) {
    TimeFrames(state, "bands", [](PlayedGame& game) { return game.InPhase("TieRubberBandsPhase"); });
}
BENCHMARK(GameFrame_Bands)->Unit(benchmark::kMicrosecond)->Iterations(40)->Repetitions(5);

void GameFrame_Pouring(benchmark::State& state) {
    TimeFrames(state, "pour", [](PlayedGame& game) { return game.InPhase("PaintPhase") && game.Tool().IsInteracting(); });
}
BENCHMARK(GameFrame_Pouring)->Unit(benchmark::kMicrosecond)->Iterations(20)->Repetitions(5);

void GameFrame_Wash(benchmark::State& state) {
    TimeFrames(state, "wash", [](PlayedGame& game) { return game.InPhase("WashPhase"); });
}
BENCHMARK(GameFrame_Wash)->Unit(benchmark::kMicrosecond)->Iterations(60)->Repetitions(5);

}  // namespace
