#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/scene/game_scene.h"
#include "game/workshop/fluid_paint_tool.h"
#include "tests/play/game_process.h"
#include "tests/support/counting_allocator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Level 0 opens on the fold while the SDK is still starting up; level 1's customer comes first,
// so the rub is counted in a settled game.
dye::GameSceneOptions AtLevelOne(const TempDir& data) {
    dye::GameSceneOptions options = dye::testing::PlaySceneOptions(data);
    options.startLevel = 1;
    return options;
}

// The bot's finger in the whole game scene; the frames in the middle of a rub or a pour are the
// hot path, so they must allocate nothing.
class CraftingAllocationTest : public ::testing::Test {
protected:
    TempDir data;
    eng::Scene scene{5};
    dye::GameScene game{scene, AtLevelOne(data)};
    dye::AutoplayBot bot{scene, game.Controller(), 9};
    double time = 0.0;

    void Frame() {
        time += kFrame;
        bot.Feed(time, scene.GetInput());
        scene.RunFrame(kFrame);
    }
    bool RunUntil(const std::function<bool()>& done, int limit = 60 * 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    std::string Phase() const {
        const dye::LevelPhase* phase = game.Controller().GetCurrentPhase();
        return phase ? std::string(phase->PhaseName()) : std::string();
    }
    long CountFrames(int frames) {
        dye::testing::AllocationCounter counter;
        for (int i = 0; i < frames; ++i) Frame();
        return counter.Count();
    }
};

TEST_F(CraftingAllocationTest, RubbingTheFoldAndPouringDyeAllocateNothingPerFrame) {
    ASSERT_TRUE(RunUntil([&] {
        return Phase() == "FoldPhase" && game.Controller().GetCurrentPhase()->HasEnteredPhase &&
               scene.GetInput().PointerHeld();
    }));
    // Between the bot's rubs it plans the next, so the count covers the middle of one.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(CountFrames(20), 0) << "while rubbing";
    ASSERT_EQ(Phase(), "FoldPhase") << "the count ended inside the rub";
    ASSERT_TRUE(scene.GetInput().PointerHeld());

    const dye::FluidPaintTool& tool = *game.Controller().FluidPaintTool;
    ASSERT_TRUE(RunUntil([&] { return Phase() == "PaintPhase" && tool.IsInteracting(); }));
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(tool.IsInteracting());
    EXPECT_EQ(CountFrames(15), 0) << "while pouring";
    EXPECT_TRUE(tool.IsInteracting()) << "the count ended inside the pour";
}

}  // namespace
