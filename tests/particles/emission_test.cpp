/*
 * Checks how many particles a system holds after a known time, given a steady rate, timed bursts,
 * direct Emit calls, lifetimes that end and a cap. Apart from the rate test, which needs a
 * different step per case and so builds its own scenes, the tests set up a system through
 * MakeSystem and step it with Frames. A default frame is 1/8 s, which is exact in binary, so
 * bursts, cycle ends and deaths land exactly on frame edges.
 */
#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "tests/particles/particle_fixture.h"

namespace {

class EmissionTest : public ParticleTest {};

TEST_F(EmissionTest, RateOverTimeGivesWholeParticlesWithoutDrift) {
    struct Case {
        float rate;
        float dt;
        int frames;
        std::size_t expected;
    };
    // 0.1f and 0.7f are not exact in binary: the counts must still come out whole.
    const std::vector<Case> cases{{8.0f, 0.125f, 8, 8}, {10.0f, 0.1f, 100, 100}, {30.0f, 1.0f / 60.0f, 60, 30},
                                  {10.0f / 7.0f, 0.7f, 10, 10}, {2.5f, 1.0f / 60.0f, 120, 5}};
    // The fraction left over in each frame has to carry on to the next: 2.5 a second at 60 frames
    // a second is one particle in 24 frames, and 120 frames give 5.
    for (const Case& c : cases) {
        eng::Scene local(1);
        local.GetTime().SetFixedStep(c.dt);
        eng::Object* object = local.CreateObject("emitter");
        // Kept inactive while it is set up, so the system first runs with the case's rate and
        // limits already in place.
        object->SetActive(false);
        auto* system = object->AddComponent<eng::ParticleSystem>();
        system->RateOverTime = c.rate;
        // The longest case runs 100 * 0.1 = 10 s, far less than these 1000 s, so no particle dies,
        // no cycle ends and the count equals the number emitted.
        system->StartLifetime = 1000.0f;
        system->Duration = 1000.0f;
        system->MaxParticles = 10000;
        object->SetActive(true);
        for (int i = 0; i < c.frames; ++i) local.RunFrame(c.dt);
        EXPECT_EQ(system->ParticleCount(), c.expected) << "rate " << c.rate << " dt " << c.dt;
    }
}

TEST_F(EmissionTest, BurstsFireOnceInEveryCycleAtTheirTime) {
    auto* system = MakeSystem("confetti", [](eng::ParticleSystem& s) {
        s.Duration = 1.0f;
        s.Bursts = {{0.0f, 5}, {0.5f, 3}};
    });
    // Frame k covers cycle time [(k - 1) / 8, k / 8).
    const std::vector<std::size_t> expected{5, 5, 5, 5, 8, 8, 8, 8, 13, 13, 13, 13, 16};
    // Frame 5 opens at 0.5 s and adds 3, frame 9 opens the second cycle and adds 5, and frame 13
    // adds 3 again: 5, 8, 13, 16.
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        Frames(1);
        EXPECT_EQ(system->ParticleCount(), expected[frame]) << "after frame " << frame + 1;
    }
}

TEST_F(EmissionTest, OneLongFrameTakesEveryCycleItSpans) {
    auto* system = MakeSystem("burst", [](eng::ParticleSystem& s) {
        s.Duration = 1.0f;
        s.Bursts = {{0.0f, 1}};
        s.RateOverTime = 2.0f;
    });
    Frames(1, 2.5f);
    // Bursts at 0, 1 and 2 seconds, and five from the rate.
    EXPECT_EQ(system->ParticleCount(), 8U);
    // The cycle time wraps: 2.5 s less two whole cycles of 1 s leaves 0.5.
    EXPECT_NEAR(system->CycleTime(), 0.5f, 1e-6f);
}

TEST_F(EmissionTest, ASystemThatDoesNotLoopEmitsOneCycleIncludingABurstAtItsEnd) {
    auto* system = MakeSystem("splash", [](eng::ParticleSystem& s) {
        s.Duration = 0.5f;
        s.Looping = false;
        s.RateOverTime = 16.0f;
        // The burst at 0.5 sits exactly on the end of the cycle and still counts, while the one at
        // 0.75 lies beyond it and must not fire. Its 100 particles would be plain in the total.
        s.Bursts = {{0.0f, 10}, {0.5f, 4}, {0.75f, 100}};
    });
    Frames(4);
    EXPECT_EQ(system->ParticleCount(), 10U + 8U + 4U);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying()) << "playing until the last particle dies";
    // Another second passes with the count unchanged, so neither the rate nor a burst starts a
    // second cycle.
    Frames(8);
    EXPECT_EQ(system->ParticleCount(), 22U);
}

TEST_F(EmissionTest, ParticlesDieWhenTheirLifetimeEnds) {
    auto* system = MakeSystem("drops", [](eng::ParticleSystem& s) { s.StartLifetime = 1.0f; });
    Frames(1);
    system->Emit(3);
    // Seven frames bring the age to 0.875. The eighth makes it equal to the lifetime, and that
    // already counts as dead.
    Frames(7);
    EXPECT_EQ(system->ParticleCount(), 3U);
    for (const eng::Particle& particle : system->Particles()) EXPECT_FLOAT_EQ(particle.age, 0.875f);
    Frames(1);
    EXPECT_EQ(system->ParticleCount(), 0U);
}

TEST_F(EmissionTest, RandomLifetimesStayWithinTheirRangeAndAllEnd) {
    auto* system = MakeSystem("drops", [](eng::ParticleSystem& s) { s.StartLifetime = {0.5f, 1.5f}; });
    Frames(1);
    system->Emit(200);
    float shortest = 10.0f;
    float longest = 0.0f;
    for (const eng::Particle& particle : system->Particles()) {
        shortest = std::min(shortest, particle.lifetime);
        longest = std::max(longest, particle.lifetime);
    }
    EXPECT_GE(shortest, 0.5f);
    EXPECT_LT(longest, 1.5f);
    EXPECT_LT(shortest, 0.6f);
    EXPECT_GT(longest, 1.4f);
    // At 0.75 s, inside the range from 0.5 to 1.5, some have died and some live on. Six more
    // frames reach 1.5 s, and since the upper end is never drawn, none can be left.
    Frames(6);
    EXPECT_GT(system->ParticleCount(), 0U);
    EXPECT_LT(system->ParticleCount(), 200U);
    for (const eng::Particle& particle : system->Particles()) EXPECT_LT(particle.age, particle.lifetime);
    Frames(6);
    EXPECT_EQ(system->ParticleCount(), 0U);
}

TEST_F(EmissionTest, MaxParticlesCapsRateBurstsAndEmit) {
    auto* system = MakeSystem("capped", [](eng::ParticleSystem& s) {
        s.MaxParticles = 10;
        s.RateOverTime = 1000.0f;
        s.Bursts = {{0.0f, 50}};
    });
    // Uncapped, the rate alone would add 125 particles a frame. Once the system is full, Emit
    // leaves the count at 10.
    Frames(3);
    EXPECT_EQ(system->ParticleCount(), 10U);
    system->Emit(5);
    EXPECT_EQ(system->ParticleCount(), 10U);
}

TEST_F(EmissionTest, EmitWorksOnAStoppedSystemAndItsParticlesStillMove) {
    auto* system = MakeSystem("still", [](eng::ParticleSystem& s) {
        s.PlayOnAwake = false;
        s.StartSpeed = 2.0f;
        s.Shape.Type = eng::ParticleShape::Kind::Point;
        s.Shape.Angle = 0.0f;
    });
    Frames(1);
    EXPECT_FALSE(system->IsPlaying());
    system->Emit(4);
    EXPECT_EQ(system->ParticleCount(), 4U);
    Frames(4);
    ASSERT_EQ(system->ParticleCount(), 4U);
    // Half a second at speed 2 is 1 unit, straight up because the cone angle is zero.
    EXPECT_NEAR(system->Particles()[0].position.y, 1.0f, 1e-5f);
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
