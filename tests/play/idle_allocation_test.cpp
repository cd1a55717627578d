/*
 * Checks that a warm game scene without input makes no allocations: after 120 warm-up frames, two
 * simulated seconds, it counts over ten more.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/scene/game_scene.h"
#include "tests/play/game_process.h"
#include "tests/support/counting_allocator.h"

namespace {

TEST(IdleAllocationTest, WarmGameSceneWaitingForThePlayerAllocatesNothing) {
    const TempDir data;
    eng::Scene scene(3);
    dye::GameScene game(scene, dye::testing::PlaySceneOptions(data));
    for (int i = 0; i < 120; ++i) scene.RunFrame(1.0f / 60.0f);

    // Copied out so that the counter is gone before the expectation runs.
    long counted = 0;
    {
        dye::testing::AllocationCounter counter;
        for (int i = 0; i < 600; ++i) scene.RunFrame(1.0f / 60.0f);
        counted = counter.Count();
    }
    EXPECT_EQ(counted, 0);
}

}  // namespace
