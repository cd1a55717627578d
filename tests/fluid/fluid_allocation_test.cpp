#include "tests/fluid/fluid_test.h"

#include <glm/vec2.hpp>

#include "tests/support/counting_allocator.h"

namespace {

using Simulation = dye::FluidSimulation;

// A frame of pouring: a drop and its push on each of four layers, as the bottle queues them.
void Pour(Simulation& simulation, int frame) {
    for (int layer = 0; layer < 4; ++layer) {
        const glm::vec2 at(0.2f + 0.15f * static_cast<float>(layer), 0.3f + 0.01f * static_cast<float>(frame % 10));
        simulation.AddColor({at, 0.04f, {0.9f, 0.2f, 0.3f, 1.0f}});
        simulation.AddImpulse({at, 0.05f, 0.8f});
    }
}

// The dye spreads every frame of the game; a warm step, with or without drops, allocates nothing.
TEST_F(FluidTest, WarmStepsAllocateNothingInEitherPipeline) {
    for (const Pipeline pipeline : {Pipeline::Fast, Pipeline::Literal}) {
        NewScene();
        Simulation& simulation = Create(pipeline);
        for (int frame = 0; frame < 10; ++frame) {
            Pour(simulation, frame);
            Frame();
        }
        long counted = 0;
        {
            dye::testing::AllocationCounter counter;
            for (int frame = 0; frame < 20; ++frame) {
                if (frame % 2 == 0) Pour(simulation, frame);
                Frame();
            }
            counted = counter.Count();
        }
        EXPECT_EQ(counted, 0) << (pipeline == Pipeline::Fast ? "fast" : "literal");
    }
}

}  // namespace
