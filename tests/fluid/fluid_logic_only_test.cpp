#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/workshop/fluid_simulation.h"

namespace {

using dye::FluidSimulation;

// Without a GPU the simulation still takes its queues every step, so tools can be played
// in-process; the step reports what it took and issues nothing.
TEST(FluidLogicOnlyTest, StepsDrainTheQueuesAndCountWhatTheyTook) {
    eng::Scene scene(1);
    scene.GetTime().SetFixedStep(1.0f / 60.0f);
    FluidSimulation* simulation = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        simulation = scene.CreateObject("FluidSimulation")->AddComponent<FluidSimulation>();
    }
    EXPECT_TRUE(simulation->IsLogicOnly());
    EXPECT_EQ(simulation->GetFluidTexture(), nullptr);
    simulation->Reset();

    for (int i = 0; i < 3; ++i) simulation->AddColor({{0.5f, 0.5f}, 0.1f, {1.0f, 0.0f, 0.0f, 1.0f}});
    simulation->AddImpulse({{0.5f, 0.5f}, 0.1f, 2.0f});
    scene.RunFrame(1.0f / 60.0f);
    const FluidSimulation::StepStats& stats = simulation->LastStepStats();
    EXPECT_EQ(stats.Splats, 3);
    EXPECT_EQ(stats.Impulses, 1);
    EXPECT_EQ(stats.Draws + stats.Copies + stats.Clears, 0);

    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(simulation->LastStepStats().Splats, 0) << "the queue was drained by the previous step";
    EXPECT_EQ(simulation->LastStepStats().Impulses, 0);
}

}  // namespace
