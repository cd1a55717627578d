/*
 * Checks which start colours a particle system hands out and how size and colour change over a
 * particle's life. The seed tests build a scene of their own per call, emit a batch from a stopped
 * system and compare the start colours, so the scene's seed decides the result. The mode test
 * works on a colour value alone and the curve test on bare curves and gradients. The last test
 * steps a fixture scene to see the curves multiplied into the start values.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include <gtest/gtest.h>

#include "engine/particles/life_curve.h"
#include "engine/particles/particle_color.h"
#include "engine/particles/particle_system.h"
#include "tests/particles/particle_fixture.h"

namespace {

// Blue is 0 at one end and 1 at the other, so a blended colour's blue channel reads directly as
// its blend share. The alphas differ too, which lets a test see that alpha is blended along with
// the rest.
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 0.9f};
const glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 0.5f};

// The system is stopped before Emit so that its own emission adds nothing, and no frame runs, so
// the colours are read at birth. They are copied out because the scene and its particles end with
// the call.
std::vector<glm::vec4> DripColors(std::uint64_t seed, const eng::ParticleColor& color) {
    eng::Scene scene(seed);
    auto* system = scene.CreateObject("drip")->AddComponent<eng::ParticleSystem>();
    system->Stop();
    system->StartColor = color;
    system->Emit(200);
    std::vector<glm::vec4> colors;
    for (const eng::Particle& particle : system->Particles()) colors.push_back(particle.startColor);
    return colors;
}

TEST(ParticleColorTest, RandomBetweenTwoStaysOnTheLineBetweenThemAndSpansIt) {
    const std::vector<glm::vec4> colors = DripColors(42, eng::ParticleColor::Between(kRed, kBlue));
    ASSERT_EQ(colors.size(), 200U);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (const glm::vec4& c : colors) {
        const float t = c.b;  // the share of the upper colour
        // One share must drive all channels: at t = 0.25 red is 0.75 and alpha is 0.9 - 0.4 * 0.25
        // = 0.8. Channels drawn independently would leave the line.
        EXPECT_NEAR(c.r, 1.0f - t, 1e-5f);
        EXPECT_EQ(c.g, 0.0f);
        EXPECT_NEAR(c.a, 0.9f + (0.5f - 0.9f) * t, 1e-5f);
        lowest = std::min(lowest, t);
        highest = std::max(highest, t);
    }
    // With 200 even draws, the chance that none falls below 0.05 is about 0.00004, and the fixed
    // seed makes the outcome repeat.
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
}

TEST(ParticleColorTest, ColoursRepeatWithTheSeedAndChangeWithIt) {
    const eng::ParticleColor color = eng::ParticleColor::Between(kRed, kBlue);
    EXPECT_EQ(DripColors(42, color), DripColors(42, color));
    EXPECT_NE(DripColors(42, color), DripColors(43, color));
}

TEST(ParticleColorTest, ASingleColourIsUsedAsItIs) {
    for (const glm::vec4& c : DripColors(1, eng::ParticleColor::Single(kRed))) EXPECT_EQ(c, kRed);
}

TEST(ParticleColorTest, SwitchingTheModeKeepsTheOtherModesColours) {
    eng::ParticleColor color = eng::ParticleColor::Between(kRed, kBlue);
    // What a drip does with one dye: take the single colour's alpha, set a single colour.
    color.SetColor({0.2f, 0.8f, 0.1f, color.Color().a});
    EXPECT_EQ(color.GetMode(), eng::ParticleColor::Mode::Single);
    // The 0.9 was read through Color() while the mode was still between two, so Between must also
    // leave a usable alpha in the single colour.
    EXPECT_EQ(color.Color(), glm::vec4(0.2f, 0.8f, 0.1f, 0.9f));
    EXPECT_EQ(color.Lower(), kRed);
    EXPECT_EQ(color.Upper(), kBlue);
    // And with two: each end keeps its own alpha.
    color.SetBetween({0, 1, 0, color.Lower().a}, {1, 1, 0, color.Upper().a});
    EXPECT_EQ(color.GetMode(), eng::ParticleColor::Mode::RandomBetweenTwo);
    EXPECT_EQ(color.Lower().a, 0.9f);
    EXPECT_EQ(color.Upper().a, 0.5f);
    EXPECT_EQ(color.Color(), glm::vec4(0.2f, 0.8f, 0.1f, 0.9f));
}

TEST(LifeCurveTest, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    const eng::ParticleCurve curve{{1.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 2.0f}};  // unsorted on purpose
    struct Case {
        float t;
        float expected;
    };
    // Halfway from (0, 1) to (0.5, 2) gives 1.5 at t = 0.25, and halfway from there down to (1, 0)
    // gives 1 at t = 0.75. Times outside the keys take the nearest end's value.
    for (const Case c : std::vector<Case>{{-1.0f, 1.0f}, {0.0f, 1.0f}, {0.25f, 1.5f}, {0.5f, 2.0f}, {0.75f, 1.0f},
                                          {1.0f, 0.0f}, {2.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.expected) << "t " << c.t;
    }
    // With no keys the result is one, the neutral factor, so an unset curve leaves the start value
    // unchanged.
    EXPECT_FLOAT_EQ(eng::ParticleCurve{}.Evaluate(0.3f), 1.0f);
    EXPECT_EQ(eng::ParticleGradient{}.Evaluate(0.3f), glm::vec4(1.0f));
}

class OverLifetimeTest : public ParticleTest {};

TEST_F(OverLifetimeTest, SizeAndColourFollowTheirCurvesOverEachLife) {
    auto* system = MakeSystem("fading", [](eng::ParticleSystem& s) {
        s.StartLifetime = 1.0f;
        s.StartSize = 0.4f;
        s.StartColor = eng::ParticleColor::Single({1.0f, 0.5f, 0.0f, 1.0f});
        s.SizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
        s.ColorOverLifetime = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    });
    Frames(1);
    system->Emit(1);
    // Four frames of 1/8 s are half of the 1 s life, so both curves give 0.5: size 0.4 * 0.5 =
    // 0.2, and alpha 1 * 0.5.
    Frames(4);
    const eng::Particle& particle = system->Particles()[0];
    EXPECT_FLOAT_EQ(particle.NormalizedAge(), 0.5f);
    EXPECT_FLOAT_EQ(system->SizeOf(particle), 0.2f);
    EXPECT_EQ(system->ColorOf(particle), glm::vec4(1.0f, 0.5f, 0.0f, 0.5f));
}

}  // namespace
