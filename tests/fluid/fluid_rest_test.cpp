// The fast pipeline lets the flow rest once it can no longer move the dye visibly, and wakes
// for the next drop.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "tests/fluid/fluid_test.h"

namespace {

using dye::FluidSimulation;
using Impulse = FluidSimulation::VelocityImpulse;
using Splat = FluidSimulation::ColorSplat;

constexpr glm::vec4 kRed(0.9f, 0.1f, 0.2f, 1.0f);
constexpr glm::vec4 kBlue(0.1f, 0.3f, 0.9f, 1.0f);
// One step of an 8-bit channel, the largest difference taken as invisible.
constexpr float kByte = 1.0f / 255.0f;
// The game's: the push fades to nothing in a couple of seconds.
constexpr float kVelocityLongevity = 0.9f;
constexpr int kPourFrames = 30;
// Ends the wait for a flow that keeps moving; the tests treat reaching it as a failure.
constexpr int kSettleLimit = 600;

// Velocity sits in x and y; the other two channels are ignored.
float MaxSpeed(const FieldImage& velocity) {
    float fastest = 0.0f;
    for (const glm::vec4& texel : velocity.texels) fastest = std::max(fastest, std::hypot(texel.x, texel.y));
    return fastest;
}

// The largest gap in a single channel. Both images need the same size, as the loop counts a's
// texels and indexes b with them.
float MaxDifference(const FieldImage& a, const FieldImage& b) {
    float worst = 0.0f;
    for (std::size_t i = 0; i < a.texels.size(); ++i) {
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a.texels[i][c] - b.texels[i][c]));
    }
    return worst;
}

// Counts work issued, not drops taken from the queues.
bool Quiet(const FluidSimulation::StepStats& step) { return step.Draws == 0 && step.Copies == 0 && step.Clears == 0; }

class FluidRestTest : public FluidTest {
protected:
    FluidSimulation& CreateGameLike(float restTexels = FluidSimulation::kDefaultRestTexels) {
        return Create(Pipeline::Fast, [restTexels](FluidSimulation& s) {
            s.VelocityLongevity = kVelocityLongevity;
            s.RestTexels = restTexels;
        });
    }

    // A moving pour, as the bottle gives it: a drop and its push every frame.
    static void Pour(FluidSimulation& simulation, int frame) {
        // The position follows the frame number: frame 0 lands at (0.3, 0.45) and frame 29, the
        // last of a pour, at (0.648, 0.566), still on the cloth.
        const glm::vec2 at(0.3f + 0.012f * static_cast<float>(frame), 0.45f + 0.004f * static_cast<float>(frame));
        simulation.AddImpulse(Impulse(at, 0.12f, 0.8f));
        simulation.AddColor(Splat(at, 0.06f, frame % 2 == 0 ? kRed : kBlue));
    }

    // Frames until the simulation rests, or kSettleLimit when it never does.
    int SettleFrames(const FluidSimulation& simulation) {
        // Zero when it rests already. Frame() steps the whole scene, so another simulation in it
        // ages by the same number of frames.
        int frames = 0;
        while (!simulation.IsResting() && frames < kSettleLimit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(FluidRestTest, TheSpeedBoundHoldsForTheFlowReadBack) {
    FluidSimulation& simulation = CreateGameLike();
    float worstRatio = 0.0f;
    for (int frame = 0; frame < kPourFrames + 90; ++frame) {
        if (frame < kPourFrames) Pour(simulation, frame);
        Frame();
        // Leaves before the check once the flow rests, so the bound is compared with, and used as
        // a divisor for, a running flow only.
        if (simulation.IsResting()) break;
        const float speed = MaxSpeed(Read(simulation, FluidSimulation::VELOCITY));
        ASSERT_LE(speed, simulation.SpeedBound()) << "frame " << frame;
        worstRatio = std::max(worstRatio, speed / simulation.SpeedBound());
    }
    // Recorded for tuning: a value near 100 means the bound is tight, a low one that it
    // overestimates the speed and delays rest.
    RecordProperty("worst_speed_to_bound_percent", static_cast<int>(100.0f * worstRatio));
}

TEST_F(FluidRestTest, RestsOnceSettledAndTheDyeStaysWhatTheFlowWouldHaveMadeIt) {
    FluidSimulation& resting = CreateGameLike();
    // The control: with a rest threshold of zero it keeps flowing, and shows where the dye would
    // have gone.
    FluidSimulation& flowing = CreateGameLike(0.0f);
    for (int frame = 0; frame < kPourFrames; ++frame) {
        Pour(resting, frame);
        Pour(flowing, frame);
        Frame();
    }
    // Were it resting already, the settling count would be zero and the comparison below would
    // show nothing.
    EXPECT_FALSE(resting.IsResting());
    const int settle = SettleFrames(resting);
    ASSERT_LT(settle, kSettleLimit) << "the flow never rested";
    RecordProperty("frames_to_rest", settle);
    const auto dyeTexture = resting.GetFluidTexture();
    const FieldImage atRest = Read(resting, FluidSimulation::COLOR);

    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        ASSERT_TRUE(Quiet(resting.LastStepStats())) << "a pass ran at rest, frame " << frame;
    }
    EXPECT_TRUE(resting.IsResting());
    // Whoever holds the dye texture must be able to keep it, so rest may not swap in another one.
    EXPECT_EQ(resting.GetFluidTexture(), dyeTexture);
    const FieldImage later = Read(resting, FluidSimulation::COLOR);
    EXPECT_EQ(later.texels, atRest.texels) << "the dye changed while resting";
    // The control has run the same frames, including the 120 in which the other stood still, so
    // this gap is all the movement that rest left out.
    EXPECT_LE(MaxDifference(later, Read(flowing, FluidSimulation::COLOR)), kByte)
        << "resting left the dye visibly short of where the flow took it";
    // A control that had come to rest as well would make the comparison above meaningless.
    EXPECT_FALSE(flowing.IsResting());
}

TEST_F(FluidRestTest, NewDyeWakesTheFlowAtOnce) {
    FluidSimulation& simulation = CreateGameLike();
    for (int frame = 0; frame < kPourFrames; ++frame) {
        Pour(simulation, frame);
        Frame();
    }
    ASSERT_LT(SettleFrames(simulation), kSettleLimit);
    const FieldImage atRest = Read(simulation, FluidSimulation::COLOR);

    // A drop alone lands without waking the flow.
    simulation.AddColor(Splat({0.7f, 0.3f}, 0.05f, kBlue));
    Frame();
    EXPECT_TRUE(simulation.IsResting());
    // The one draw is the splat itself; advection and pressure stay off.
    EXPECT_EQ(simulation.LastStepStats().Draws, 1);
    const FieldImage dropped = Read(simulation, FluidSimulation::COLOR);
    EXPECT_GT(MaxDifference(dropped, atRest), 0.3f);

    // Its push sets the dye moving in the same frame.
    Pour(simulation, 0);
    Frame();
    EXPECT_FALSE(simulation.IsResting());
    // The push and the drop alone would take two draws, so more than two means that flow passes
    // ran again.
    EXPECT_GT(simulation.LastStepStats().Draws, 2);
    EXPECT_GT(MaxSpeed(Read(simulation, FluidSimulation::VELOCITY)), 0.0f);
    Frame();
    EXPECT_GT(MaxDifference(Read(simulation, FluidSimulation::COLOR), dropped), kByte) << "the woken flow moved no dye";
    EXPECT_LT(SettleFrames(simulation), kSettleLimit) << "it never rested again";
}

TEST_F(FluidRestTest, ResetAfterRestStartsFromCleanCloth) {
    FluidSimulation& simulation = CreateGameLike();
    for (int frame = 0; frame < kPourFrames; ++frame) {
        Pour(simulation, frame);
        Frame();
    }
    // Called straight after the pour, while the flow still runs, so Reset() itself has to bring it
    // to rest and drop the speed bound to zero.
    simulation.Reset();
    EXPECT_TRUE(simulation.IsResting());
    EXPECT_EQ(simulation.SpeedBound(), 0.0f);
    Frame();
    EXPECT_TRUE(Quiet(simulation.LastStepStats()));
    for (const glm::vec4& texel : Read(simulation, FluidSimulation::COLOR).texels) {
        ASSERT_EQ(texel, glm::vec4(1.0f));
    }
}

}  // namespace
