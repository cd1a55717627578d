// The flow may be solved on a coarser grid than the dye it carries: the dye must come out
// looking the same as when the flow has the dye's own size.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "tests/fluid/fluid_test.h"

namespace {

using dye::FluidSimulation;
using Impulse = FluidSimulation::VelocityImpulse;
using Splat = FluidSimulation::ColorSplat;

constexpr int kPicture = 256;
constexpr glm::vec4 kColors[] = {{0.1f, 0.3f, 0.9f, 1.0f}, {0.9f, 0.1f, 0.4f, 1.0f}, {0.1f, 0.7f, 0.3f, 1.0f}};
// The bottle's: a drop and its push every sixth frame, on each of four layers of folded cloth.
constexpr int kDropEvery = 6;
constexpr int kPourFrames = 150;
constexpr int kSettleLimit = 600;
constexpr float kDropRadius = 0.03f;
constexpr float kPushRadius = 0.05f;
constexpr float kPushStrength = 0.8f;

// Noticeably tinted away from white.
bool Dyed(const glm::vec4& texel) { return std::min({texel.r, texel.g, texel.b}) < 0.9f; }

float ColourDistance(const glm::vec4& a, const glm::vec4& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class FluidFlowGridTest : public FluidTest {
protected:
    FluidSimulation& CreateGameLike(int flowSize, int iterations) {
        return Create(Pipeline::Fast, [flowSize, iterations](FluidSimulation& s) {
            s.TextureSize = kPicture;
            s.FlowTextureSize = flowSize;
            s.PoisonIterations = iterations;
            s.VelocityLongevity = 0.9f;
        });
    }

    // Three strokes of a colour each, drawn across the folded shirt's four layers.
    static void Pour(FluidSimulation& simulation, int frame) {
        if (frame % kDropEvery != 0) return;
        const float t = static_cast<float>(frame) / static_cast<float>(kPourFrames);
        const glm::vec4 color = kColors[std::min(2, frame * 3 / kPourFrames)];
        const glm::vec2 layers[] = {{0.2f, 0.25f}, {0.55f, 0.2f}, {0.25f, 0.6f}, {0.6f, 0.65f}};
        for (const glm::vec2 layer : layers) {
            const glm::vec2 at = layer + glm::vec2(0.25f * t, 0.12f * std::sin(9.0f * t));
            simulation.AddImpulse(Impulse(at, kPushRadius, kPushStrength));
            simulation.AddColor(Splat(at, kDropRadius, color));
        }
    }
};

TEST_F(FluidFlowGridTest, TheGridsTakeTheirOwnSizes) {
    FluidSimulation& simulation = Create(Pipeline::Fast, [](FluidSimulation& s) { s.FlowTextureSize = kSize / 2; });
    for (const auto type : {FluidSimulation::VELOCITY, FluidSimulation::VELOCITY_BUFFER, FluidSimulation::DIVERGENCE,
                            FluidSimulation::PRESSURE, FluidSimulation::PRESSURE_BUFFER}) {
        EXPECT_EQ(simulation.GetTexture(type)->Width(), kSize / 2) << type;
    }
    EXPECT_EQ(simulation.GetTexture(FluidSimulation::COLOR)->Width(), kSize);
    EXPECT_EQ(simulation.GetTexture(FluidSimulation::COLOR_BUFFER)->Width(), kSize);
}

TEST_F(FluidFlowGridTest, AHalfSizeFlowDyesAlike) {
    // A Jacobi pass reaches a texel further, so a grid of half the size takes a quarter of the
    // passes for the projection to reach as far across the cloth, and the dye to spread as far.
    FluidSimulation& fine = CreateGameLike(kPicture, 20);
    FluidSimulation& coarse = CreateGameLike(kPicture / 2, 5);
    for (int frame = 0; frame < kPourFrames; ++frame) {
        Pour(fine, frame);
        Pour(coarse, frame);
        Frame();
    }
    int settle = 0;
    while ((!fine.IsResting() || !coarse.IsResting()) && settle < kSettleLimit) {
        Frame();
        ++settle;
    }
    ASSERT_TRUE(fine.IsResting() && coarse.IsResting());

    const FieldImage a = Read(fine, FluidSimulation::COLOR);
    const FieldImage b = Read(coarse, FluidSimulation::COLOR);
    int dyedFine = 0;
    int dyedCoarse = 0;
    int dyedEither = 0;
    int unlike = 0;
    double difference = 0.0;
    for (std::size_t i = 0; i < a.texels.size(); ++i) {
        dyedFine += Dyed(a.texels[i]) ? 1 : 0;
        dyedCoarse += Dyed(b.texels[i]) ? 1 : 0;
        if (!Dyed(a.texels[i]) && !Dyed(b.texels[i])) continue;
        ++dyedEither;
        const float distance = ColourDistance(a.texels[i], b.texels[i]);
        difference += distance;
        // A step of a tenth is plain to see side by side.
        if (distance > 0.1f) ++unlike;
    }
    const double meanDifference = difference / std::max(1, dyedEither);
    const double unlikeShare = static_cast<double>(unlike) / std::max(1, dyedEither);
    std::printf("[ flow %d vs %d ] dyed texels %d vs %d, mean difference %.4f where dyed, %.2f%% differ by over 0.1\n",
                kPicture, kPicture / 2, dyedFine, dyedCoarse, meanDifference, 100.0 * unlikeShare);

    eng::Image picture;
    picture.width = kPicture * 2;
    picture.height = kPicture;
    picture.pixels.assign(picture.ByteSize(), 0);
    for (int side = 0; side < 2; ++side) {
        eng::Image image;
        ASSERT_TRUE(GetGraphics().ReadPixels(*(side == 0 ? fine : coarse).GetFluidTexture(), image));
        for (int y = 0; y < kPicture; ++y) {
            std::copy_n(image.pixels.begin() + y * kPicture * 4, kPicture * 4,
                        picture.pixels.begin() + (y * picture.width + side * kPicture) * 4);
        }
    }
    const char* binary = std::getenv("DYE_BINARY_DIR");
    eng::ImageCodec::WritePng(std::filesystem::path(binary ? binary : ".") / "fluid_flow_grids.png", picture);

    EXPECT_GT(dyedFine, kPicture * kPicture / 20) << "the pour dyes a fair part of the cloth";
    EXPECT_NEAR(static_cast<double>(dyedCoarse) / dyedFine, 1.0, 0.05) << "the dye spreads as far";
    EXPECT_LT(meanDifference, 0.03);
    EXPECT_LT(unlikeShare, 0.05);
}

}  // namespace
