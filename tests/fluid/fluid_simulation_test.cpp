/*
 * Runs the fluid simulation on the GPU through the FluidTest fixture and reads its textures back
 * to check them. Most tests repeat the same steps for the literal and the fast pipeline, in a new
 * scene for each. The usual course is to create a simulation, queue impulses and splats, run
 * frames, then compare the fields or the step's pass counts. Queued drops take effect when the
 * next frame runs, so a field has to be read after Frame(). The last tests hold the two pipelines
 * against each other and write a picture of spreading dye.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "tests/fluid/fluid_test.h"

namespace {

using dye::FluidSimulation;
using Impulse = FluidSimulation::VelocityImpulse;
using Splat = FluidSimulation::ColorSplat;

constexpr glm::vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);
// Alpha stays one, so a cleared field is compared as opaque black and not as four zeros.
constexpr glm::vec4 kBlack(0.0f, 0.0f, 0.0f, 1.0f);
constexpr glm::vec4 kRed(0.9f, 0.1f, 0.2f, 1.0f);
constexpr glm::vec4 kBlue(0.1f, 0.3f, 0.9f, 1.0f);
constexpr float kByte = 1.0f / 255.0f;

const char* Name(FluidTest::Pipeline pipeline) {
    return pipeline == FluidSimulation::PipelineKind::Literal ? "literal" : "fast";
}

constexpr FluidSimulation::PipelineKind kPipelines[] = {FluidSimulation::PipelineKind::Literal,
                                                       FluidSimulation::PipelineKind::Fast};

// Channels are compared one by one, so the result can be held directly against kByte. The images
// must be of equal size.
float MaxDifference(const FieldImage& a, const FieldImage& b) {
    float worst = 0.0f;
    for (std::size_t i = 0; i < a.texels.size(); ++i) {
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a.texels[i][c] - b.texels[i][c]));
    }
    return worst;
}

// Exact float equality without tolerance, for fields that no pass may have touched or resampled.
bool Identical(const FieldImage& a, const FieldImage& b) { return a.texels == b.texels; }

// Root mean square of the velocity's divergence by central differences, edges clamped as
// the textures address them.
float DivergenceRms(const FieldImage& velocity) {
    const int n = velocity.size;
    // Clamping repeats the border texel, so at x = 0 the difference is taken between texels 1 and
    // 0.
    const auto at = [&](int x, int y) { return velocity.At(std::clamp(x, 0, n - 1), std::clamp(y, 0, n - 1)); };
    double sum = 0.0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // In texel units, without the simulation's Rdx: an x velocity of 0.1 on the left and
            // 0.3 on the right, with no change in y, gives 0.5 * 0.2 = 0.1.
            const double d = 0.5 * ((at(x + 1, y).x - at(x - 1, y).x) + (at(x, y + 1).y - at(x, y - 1).y));
            sum += d * d;
        }
    }
    return static_cast<float>(std::sqrt(sum / (n * n)));
}

// Texels noticeably tinted away from white.
int DyedTexels(const FieldImage& color) {
    int count = 0;
    for (const glm::vec4& texel : color.texels) {
        // The lowest colour channel decides, so a strong tint in one channel is enough: (1, 0.85,
        // 1) counts, (0.95, 0.95, 0.95) does not.
        if (std::min({texel.r, texel.g, texel.b}) < 0.9f) ++count;
    }
    return count;
}

float MaxSpeed(const FieldImage& velocity) {
    float fastest = 0.0f;
    for (const glm::vec4& texel : velocity.texels) fastest = std::max(fastest, std::hypot(texel.x, texel.y));
    return fastest;
}

TEST_F(FluidTest, ResetRightAfterCreationLeavesColourWhiteAndEverythingElseBlack) {
    for (const Pipeline pipeline : kPipelines) {
        SCOPED_TRACE(Name(pipeline));
        NewScene();
        FluidSimulation& simulation = Create(pipeline);
        const auto dyeTexture = simulation.GetFluidTexture();
        // The first round checks the fields as creation left them, the second after a Reset() with
        // a changed TextureSize, which must not resize anything.
        for (const bool reset : {false, true}) {
            SCOPED_TRACE(reset ? "after Reset" : "as created");
            if (reset) {
                simulation.TextureSize = kSize / 2;
                simulation.Reset();
            }
            // Walks the enum by number, so its texture types have to run from zero without gaps up
            // to TEXTURE_COUNT.
            for (int type = 0; type < FluidSimulation::TEXTURE_COUNT; ++type) {
                SCOPED_TRACE(type);
                const auto textureType = static_cast<FluidSimulation::TextureType>(type);
                // The size is read once, at creation.
                EXPECT_EQ(simulation.GetTexture(textureType)->Width(), kSize);
                const glm::vec4 expected = type == FluidSimulation::COLOR ? kWhite : kBlack;
                const FieldImage field = Read(simulation, textureType);
                EXPECT_TRUE(std::all_of(field.texels.begin(), field.texels.end(),
                                        [&](const glm::vec4& texel) { return texel == expected; }));
            }
        }
        // The same texture object as before the reset, so a material that holds it needs no
        // rebinding.
        EXPECT_EQ(simulation.GetFluidTexture(), dyeTexture);
        EXPECT_EQ(simulation.GetFluidTexture(), simulation.GetTexture(FluidSimulation::COLOR));
    }
}

TEST_F(FluidTest, ResetAfterPaintingRestoresTheClothAndKeepsTheDyeTexture) {
    for (const Pipeline pipeline : kPipelines) {
        SCOPED_TRACE(Name(pipeline));
        NewScene();
        FluidSimulation& simulation = Create(pipeline);
        const auto dyeTexture = simulation.GetFluidTexture();
        simulation.AddImpulse(Impulse({0.5f, 0.5f}, 0.2f, 2.0f));
        simulation.AddColor(Splat({0.5f, 0.5f}, 0.2f, kRed));
        Frames(3);
        // Makes sure there is dye to remove; otherwise the checks after Reset() would pass on a
        // cloth that was white all along.
        ASSERT_GT(DyedTexels(Read(simulation, FluidSimulation::COLOR)), 0);

        simulation.Reset();
        EXPECT_EQ(simulation.GetFluidTexture(), dyeTexture);
        const FieldImage color = Read(simulation, FluidSimulation::COLOR);
        EXPECT_TRUE(std::all_of(color.texels.begin(), color.texels.end(),
                                [](const glm::vec4& texel) { return texel == kWhite; }));
        EXPECT_EQ(MaxSpeed(Read(simulation, FluidSimulation::VELOCITY)), 0.0f);
    }
}

TEST_F(FluidTest, ProjectionRemovesMostOfTheDivergence) {
    for (const Pipeline pipeline : kPipelines) {
        SCOPED_TRACE(Name(pipeline));
        NewScene();
        // With both advections off nothing carries the velocity along, so the two readings differ
        // by the pressure step.
        FluidSimulation& simulation = Create(pipeline, [](FluidSimulation& s) {
            s.AdvectVelocity = false;
            s.AdvectColor = false;
        });
        // The first frame stamps the impulses without projecting them, which leaves their full
        // divergence to measure.
        simulation.ApplyPreassure = false;
        simulation.AddImpulse(Impulse({0.45f, 0.55f}, 0.15f, 1.0f));
        simulation.AddImpulse(Impulse({0.6f, 0.4f}, 0.1f, 1.5f));
        Frame();
        const float before = DivergenceRms(Read(simulation, FluidSimulation::VELOCITY));
        ASSERT_GT(before, 1e-3f);

        // No new impulses are queued, so this frame projects the very field measured above.
        simulation.ApplyPreassure = true;
        Frame();
        const float after = DivergenceRms(Read(simulation, FluidSimulation::VELOCITY));
        std::printf("[ %s ] divergence rms before %.5f after %.5f ratio %.3f\n", Name(pipeline), before, after,
                    after / before);
        // The Jacobi solve is iterative and leaves a remainder: a divergence of 0.010 before has
        // to fall below 0.003, not to zero.
        EXPECT_LT(after, 0.3f * before);
    }
}

TEST_F(FluidTest, WithoutFlowAndFadingASplatStaysExactlyWhereItLanded) {
    for (const Pipeline pipeline : kPipelines) {
        SCOPED_TRACE(Name(pipeline));
        NewScene();
        FluidSimulation& simulation = Create(pipeline);
        simulation.AddColor(Splat({0.4f, 0.6f}, 0.15f, kRed));
        Frame();
        const FieldImage landed = Read(simulation, FluidSimulation::COLOR);
        ASSERT_GT(DyedTexels(landed), 0);
        // Without an impulse the velocity stays zero. Twenty frames would add up even a tiny shift
        // or blur from resampling, and the exact comparison allows none.
        Frames(20);
        EXPECT_TRUE(Identical(Read(simulation, FluidSimulation::COLOR), landed));
    }
}

TEST_F(FluidTest, WithoutColourAdvectionSplatsLandButNeverMove) {
    for (const Pipeline pipeline : kPipelines) {
        SCOPED_TRACE(Name(pipeline));
        NewScene();
        // Colour advection alone is switched off; the flow keeps running and has to leave the dye
        // alone.
        FluidSimulation& simulation = Create(pipeline, [](FluidSimulation& s) { s.AdvectColor = false; });
        simulation.AddImpulse(Impulse({0.5f, 0.5f}, 0.25f, 3.0f));
        simulation.AddColor(Splat({0.5f, 0.5f}, 0.2f, kBlue));
        Frame();
        const FieldImage landed = Read(simulation, FluidSimulation::COLOR);
        ASSERT_GT(DyedTexels(landed), 0);
        for (int i = 0; i < 10; ++i) {
            // The pushes walk from x = 0.3 to 0.66, right through the splat at 0.5, so any
            // leftover advection would show.
            simulation.AddImpulse(Impulse({0.3f + 0.04f * static_cast<float>(i), 0.5f}, 0.2f, 3.0f));
            Frame();
        }
        // Proves that there was a flow that could have moved the dye.
        EXPECT_GT(MaxSpeed(Read(simulation, FluidSimulation::VELOCITY)), 0.1f);
        EXPECT_TRUE(Identical(Read(simulation, FluidSimulation::COLOR), landed));
    }
}

TEST_F(FluidTest, WithoutPressureDivergenceAndPressureAreLeftUntouched) {
    for (const Pipeline pipeline : kPipelines) {
        SCOPED_TRACE(Name(pipeline));
        NewScene();
        FluidSimulation& simulation = Create(pipeline);
        simulation.AddImpulse(Impulse({0.5f, 0.5f}, 0.2f, 2.0f));
        // A frame with pressure on fills both fields. Left at their initial black, they could not
        // be told apart from fields that were cleared again.
        Frame();
        const FieldImage divergence = Read(simulation, FluidSimulation::DIVERGENCE);
        const FieldImage pressure = Read(simulation, FluidSimulation::PRESSURE);
        ASSERT_FALSE(std::all_of(pressure.texels.begin(), pressure.texels.end(),
                                 [](const glm::vec4& texel) { return texel == kBlack; }));

        // Switched after creation and obeyed from the next step on, unlike the texture sizes.
        simulation.ApplyPreassure = false;
        const FieldImage velocityBefore = Read(simulation, FluidSimulation::VELOCITY);
        simulation.AddImpulse(Impulse({0.3f, 0.6f}, 0.15f, 2.0f));
        Frames(3);
        // These are the counts of the third frame; the impulse was drawn in the first and adds
        // nothing here.
        EXPECT_EQ(simulation.LastStepStats().Draws, 2);  // the two advections
        // The push still reached the velocity, so the step ran and merely left out the pressure
        // part.
        EXPECT_FALSE(Identical(Read(simulation, FluidSimulation::VELOCITY), velocityBefore));
        EXPECT_TRUE(Identical(Read(simulation, FluidSimulation::DIVERGENCE), divergence));
        EXPECT_TRUE(Identical(Read(simulation, FluidSimulation::PRESSURE), pressure));
    }
}

TEST_F(FluidTest, NoJacobiIterationsStillSubtractsTheGradientOfTheCurrentPressure) {
    struct Case {
        bool clearEachStep;
        const char* name;
    };
    const Case cases[] = {{false, "last frame's pressure"}, {true, "pressure cleared to zero"}};
    for (const Pipeline pipeline : kPipelines) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Name(pipeline)) + ", " + c.name);
            NewScene();
            // The pressure must survive the first frame, as the case without clearing subtracts
            // the gradient of exactly that field.
            FluidSimulation& simulation = Create(pipeline, [](FluidSimulation& s) {
                s.ClearPreassureEachStep = false;
                s.AdvectColor = false;
            });
            simulation.AddImpulse(Impulse({0.5f, 0.5f}, 0.2f, 2.0f));
            Frame();
            // From here on the gradient subtraction is the one thing left that may change the
            // velocity: no advection, no impulse, no Jacobi pass.
            simulation.AdvectVelocity = false;
            simulation.PoisonIterations = 0;
            simulation.ClearPreassureEachStep = c.clearEachStep;
            // Both fields are read before the frame, as they are the inputs of the calculation
            // repeated on the CPU below.
            const FieldImage velocity = Read(simulation, FluidSimulation::VELOCITY);
            const FieldImage pressure = Read(simulation, FluidSimulation::PRESSURE);
            Frame();
            const FieldImage after = Read(simulation, FluidSimulation::VELOCITY);
            const FieldImage pressureAfter = Read(simulation, FluidSimulation::PRESSURE);

            const int n = kSize;
            // The pressure the shader should have seen: zero everywhere when the step clears it,
            // otherwise the saved field with its border repeated.
            const auto p = [&](int x, int y) {
                return c.clearEachStep ? 0.0f : pressure.At(std::clamp(x, 0, n - 1), std::clamp(y, 0, n - 1)).x;
            };
            // Half from the central difference over two texels, divided by Rdx. With Rdx 1 and
            // pressures 0.2 on the left and 0.6 on the right, x loses 0.5 * 0.4 = 0.2.
            const float scale = 0.5f / simulation.Rdx;
            float worst = 0.0f;
            float largestStep = 0.0f;
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    const glm::vec2 expected = glm::vec2(velocity.At(x, y)) -
                                               scale * glm::vec2(p(x + 1, y) - p(x - 1, y), p(x, y + 1) - p(x, y - 1));
                    const glm::vec2 got(after.At(x, y));
                    // Two measures: worst is the distance from the expected result, largestStep
                    // how far the velocity moved at all. The second keeps a pass that did nothing
                    // from looking correct.
                    worst = std::max(worst, glm::length(got - expected));
                    largestStep = std::max(largestStep, glm::length(got - glm::vec2(velocity.At(x, y))));
                }
            }
            EXPECT_LT(worst, 5e-3f);
            if (c.clearEachStep) {
                // Subtracting the gradient of a zero field must return the velocity bit for bit.
                EXPECT_EQ(largestStep, 0.0f);
                EXPECT_EQ(pressureAfter.At(n / 2, n / 2).x, 0.0f);
            } else {
                EXPECT_GT(largestStep, 1e-2f);
                // Zero iterations must hand on the old pressure unchanged, neither cleared nor
                // smoothed.
                EXPECT_TRUE(Identical(pressureAfter, pressure));
            }
        }
    }
}

TEST_F(FluidTest, SplatsOfOneFrameEachSeeThePreviousOne) {
    constexpr glm::vec4 kPureRed(1.0f, 0.0f, 0.0f, 1.0f);
    constexpr glm::vec4 kHalfBlue(0.0f, 0.0f, 1.0f, 0.5f);
    for (const Pipeline pipeline : kPipelines) {
        SCOPED_TRACE(Name(pipeline));
        NewScene();
        const auto still = [](FluidSimulation& s) { s.AdvectColor = false; };
        // Both simulations live in one scene and step in the same frame, so their red drops get
        // the same noise and one can serve as the reference for the other.
        FluidSimulation& redOnly = Create(pipeline, still);
        FluidSimulation& both = Create(pipeline, still);
        redOnly.AddColor(Splat({0.5f, 0.5f}, 0.3f, kPureRed));
        both.AddColor(Splat({0.5f, 0.5f}, 0.3f, kPureRed));
        both.AddColor(Splat({0.5f, 0.5f}, 0.3f, kHalfBlue));
        Frame();
        const FieldImage red = Read(redOnly, FluidSimulation::COLOR);
        const FieldImage result = Read(both, FluidSimulation::COLOR);
        // Same place, size and frame: the blue drop covers half as much as the red one did,
        // and mixes into the red, not into the white beneath it.
        float worst = 0.0f;
        for (std::size_t i = 0; i < red.texels.size(); ++i) {
            // Pure red over white takes green from 1 down to 1 - coverage, so green tells how much
            // the drop covered.
            const float redCoverage = 1.0f - red.texels[i].g;
            // Half the alpha gives half the coverage. Where red covered 0.8 the texel is (1, 0.2,
            // 0.2); mixing in 0.4 of blue gives (0.6, 0.12, 0.52).
            const glm::vec4 expected = glm::mix(red.texels[i], glm::vec4(0.0f, 0.0f, 1.0f, 1.0f), 0.5f * redCoverage);
            worst = std::max(worst, glm::length(result.texels[i] - expected));
        }
        EXPECT_LT(worst, 2.0f * kByte);
        const glm::vec4 centre = result.At(kSize / 2, kSize / 2);
        // Full coverage comes out near (0.5, 0, 0.5). Had blue been mixed into the white cloth,
        // green would stay near 0.5 and break the last limit.
        EXPECT_GT(centre.r, 0.4f);
        EXPECT_GT(centre.b, 0.3f);
        EXPECT_LT(centre.g, 0.1f);
    }
}

TEST_F(FluidTest, SplatsOfOneFrameShareTheirNoiseAndLaterFramesDiffer) {
    // The feathering repeats twice across the cloth: half the texture apart, two drops of one
    // frame have the same rim.
    constexpr int kApart = kSize / 2;
    constexpr float kShift = 0.5f;
    // Green in a 25 by 25 window around the origin; kRed pulls it from 1 towards 0.1. At() gets no
    // clamping here, so the origin must lie at least 12 texels from the border.
    const auto rim = [](const FieldImage& color, int originX, int originY) {
        std::vector<float> tint;
        for (int y = -12; y <= 12; ++y) {
            for (int x = -12; x <= 12; ++x) tint.push_back(color.At(originX + x, originY + y).g);
        }
        return tint;
    };
    const auto difference = [](const std::vector<float>& a, const std::vector<float>& b) {
        float worst = 0.0f;
        for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
        return worst;
    };
    for (const Pipeline pipeline : kPipelines) {
        SCOPED_TRACE(Name(pipeline));
        NewScene();
        FluidSimulation& simulation = Create(pipeline, [](FluidSimulation& s) { s.AdvectColor = false; });
        // Half a texel is added to hit the centre of texel kSize / 4. The shift of 0.5 is then a
        // whole number of texels, and the windows line up texel for texel.
        const glm::vec2 first(0.25f + 0.5f / kSize, 0.25f + 0.5f / kSize);
        simulation.AddColor(Splat(first, 0.12f, kRed));
        simulation.AddColor(Splat(first + glm::vec2(kShift, 0.0f), 0.12f, kRed));
        Frame();
        // Placed half the cloth away in y, where the noise repeats as well, so the later frame is
        // what makes this rim differ.
        simulation.AddColor(Splat(first + glm::vec2(0.0f, kShift), 0.12f, kRed));
        Frame();
        const FieldImage color = Read(simulation, FluidSimulation::COLOR);
        const int x0 = kSize / 4;
        const int y0 = kSize / 4;
        const std::vector<float> a = rim(color, x0, y0);
        const std::vector<float> sameFrame = rim(color, x0 + kApart, y0);
        const std::vector<float> nextFrame = rim(color, x0, y0 + kApart);
        EXPECT_LT(difference(a, sameFrame), 2.0f * kByte);
        // One clearly different texel is enough, as difference() returns the largest gap in the
        // window.
        EXPECT_GT(difference(a, nextFrame), 0.2f);
    }
}

TEST_F(FluidTest, PassesIssuedPerStep) {
    struct Case {
        Pipeline pipeline;
        int impulses;
        int splats;
        FluidSimulation::StepStats expected;
    };
    // Literal: 108 draws and copies with the defaults, two more for every drop. Fast: one
    // draw per pass and drop, a single copy, the pressure clear without a draw.
    const Case cases[] = {
        {Pipeline::Literal, 0, 0, {55, 53, 0}},
        {Pipeline::Literal, 2, 3, {60, 58, 0}},
        {Pipeline::Fast, 0, 0, {54, 1, 1}},
        {Pipeline::Fast, 2, 3, {59, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.pipeline)) + " with " + std::to_string(c.impulses + c.splats) + " drops");
        NewScene();
        FluidSimulation& simulation = Create(c.pipeline);
        // Sets the flow going first: on a still cloth the fast pipeline would skip its passes and
        // the counts would not be those of a full step. The second frame is the one measured.
        simulation.AddImpulse(Impulse({0.5f, 0.5f}, 0.1f, 1.0f));
        Frame();
        for (int i = 0; i < c.impulses; ++i) simulation.AddImpulse(Impulse({0.3f, 0.3f}, 0.1f, 1.0f));
        for (int i = 0; i < c.splats; ++i) simulation.AddColor(Splat({0.6f, 0.3f}, 0.1f, kBlue));
        Frame();
        const FluidSimulation::StepStats& stats = simulation.LastStepStats();
        EXPECT_EQ(stats.Draws, c.expected.Draws);
        EXPECT_EQ(stats.Copies, c.expected.Copies);
        EXPECT_EQ(stats.Clears, c.expected.Clears);
        EXPECT_EQ(stats.Splats, c.splats);
        EXPECT_EQ(stats.Impulses, c.impulses);
    }
}

TEST_F(FluidTest, FastPipelineSkipsEverythingWhileNothingCanChange) {
    FluidSimulation& simulation = Create(Pipeline::Fast);
    // Nothing was queued and the flow is still, so the step has no reason to issue a pass.
    Frame();
    EXPECT_EQ(simulation.LastStepStats().Draws + simulation.LastStepStats().Copies, 0);
    simulation.AddColor(Splat({0.5f, 0.5f}, 0.1f, kBlue));
    Frame();
    EXPECT_EQ(simulation.LastStepStats().Draws, 1);  // the splat
    EXPECT_EQ(simulation.LastStepStats().Copies, 0);

    // Fading colour must be advected even without flow.
    simulation.ColorLongevity = 0.99f;
    // Removes the drop and the flow, so fading is the one reason left for the draw and the copy
    // counted below.
    simulation.Reset();
    Frame();
    EXPECT_EQ(simulation.LastStepStats().Draws, 1);
    EXPECT_EQ(simulation.LastStepStats().Copies, 1);
}

TEST_F(FluidTest, FastAndLiteralPipelinesDyeTheSame) {
    // On a flow of the dye's own size and on a coarser one.
    for (const int flowSize : {kSize, kSize / 2}) {
        SCOPED_TRACE("flow of " + std::to_string(flowSize));
        NewScene();
        // Runs while the simulation is being created, which is when the sizes are read.
        const auto configure = [flowSize](FluidSimulation& s) { s.FlowTextureSize = flowSize; };
        FluidSimulation& literal = Create(Pipeline::Literal, configure);
        FluidSimulation& fast = Create(Pipeline::Fast, configure);
        // Both live in one scene, so they see the same frame times and the same "_Random".
        const auto both = [&](auto&& add) {
            add(literal);
            add(fast);
        };
        float worst = 0.0f;
        for (int frame = 0; frame < 40; ++frame) {
            // Pours on frames 1, 5, 9 and so on up to 37, ten times in all, and lets the dye drift
            // in between. Frames 1, 9, 17 take red, the others blue; at frame 21 t is 0.525 and
            // the drop lands at (0.5125, 0.4425).
            if (frame % 4 == 1) {
                const float t = static_cast<float>(frame) / 40.0f;
                const glm::vec2 at(0.25f + 0.5f * t, 0.6f - 0.3f * t);
                both([&](FluidSimulation& s) {
                    s.AddImpulse(Impulse(at, 0.08f, 1.5f));
                    s.AddImpulse(Impulse(at + glm::vec2(0.1f, 0.15f), 0.06f, 1.0f));
                    s.AddColor(Splat(at, 0.06f, frame % 8 == 1 ? kRed : kBlue));
                    s.AddColor(Splat(at + glm::vec2(0.1f, 0.15f), 0.05f, glm::vec4(0.95f, 0.8f, 0.1f, 0.8f)));
                });
            }
            Frame();
            // Compared after each frame, not just at the end, so a gap that later fades out still
            // counts.
            worst = std::max(worst,
                             MaxDifference(Read(literal, FluidSimulation::COLOR), Read(fast, FluidSimulation::COLOR)));
        }
        std::printf("[ fast vs literal, flow %d ] largest colour difference %.6f (%.3f of 1/255)\n", flowSize, worst,
                    worst / kByte);
        EXPECT_LE(worst, kByte);
        // Agreement on a blank cloth would prove nothing, so a fair number of texels has to be
        // dyed.
        EXPECT_GT(DyedTexels(Read(fast, FluidSimulation::COLOR)), 100);
    }
}

TEST_F(FluidTest, PushedDropsSpreadLikeWetDye) {
    constexpr int kPicture = 256;
    FluidSimulation& simulation = Create(Pipeline::Fast, [](FluidSimulation& s) { s.TextureSize = kPicture; });
    const glm::vec2 drops[] = {{0.3f, 0.65f}, {0.68f, 0.7f}, {0.5f, 0.3f}};
    const glm::vec4 colors[] = {kRed, kBlue, glm::vec4(0.98f, 0.75f, 0.05f, 1.0f)};
    const auto pour = [&] {
        for (int i = 0; i < 3; ++i) {
            simulation.AddImpulse(Impulse(drops[i], 0.09f, 1.0f));
            simulation.AddColor(Splat(drops[i], 0.07f, colors[i]));
        }
    };
    // A drop every third frame for a short pour, then the dye keeps bleeding on its own.
    eng::Image strip;
    // Four shots side by side in one image, four bytes per pixel.
    strip.width = kPicture * 4;
    strip.height = kPicture;
    strip.pixels.assign(strip.ByteSize(), 0);
    int firstDyed = 0;
    int lastDyed = 0;
    for (int shot = 0; shot < 4; ++shot) {
        for (int frame = 0; frame < 15; ++frame) {
            // Frames 0, 3, 6, 9 and 12 of the first two shots pour, which makes ten pours of three
            // drops; the last two shots add no dye.
            if (shot < 2 && frame % 3 == 0) pour();
            Frame();
        }
        eng::Image image;
        ASSERT_TRUE(GetGraphics().ReadPixels(*simulation.GetFluidTexture(), image));
        // Copied row by row because the strip is four times as wide as a shot. Row 1 of shot 2
        // starts at pixel 1024 + 512, which is byte 6144.
        for (int y = 0; y < kPicture; ++y) {
            std::copy_n(image.pixels.begin() + y * kPicture * 4, kPicture * 4,
                        strip.pixels.begin() + (y * strip.width + shot * kPicture) * 4);
        }
        // Shot 0 sets firstDyed; the later shots overwrite lastDyed in turn, so it ends up holding
        // the count of the fourth.
        const FieldImage color = Read(simulation, FluidSimulation::COLOR);
        (shot == 0 ? firstDyed : lastDyed) = DyedTexels(color);
        for (const glm::vec4& texel : color.texels) {
            // Allows one byte step beyond either end for rounding. A NaN fails too, since both
            // comparisons with it are false.
            for (int c = 0; c < 4; ++c) ASSERT_TRUE(texel[c] >= -kByte && texel[c] <= 1.0f + kByte) << texel[c];
        }
    }
    // The picture goes to the directory named by DYE_BINARY_DIR, or to the working directory when
    // the variable is unset.
    const auto path = std::filesystem::path(std::getenv("DYE_BINARY_DIR") ? std::getenv("DYE_BINARY_DIR") : ".") /
                      "fluid_drops_spreading.png";
    eng::ImageCodec::WritePng(path, strip);
    std::printf("[ picture ] %s: dyed texels %d after the first drops, %d at the end\n", path.c_str(), firstDyed,
                lastDyed);
    // Integer arithmetic, multiplied before it is divided: 1001 texels at first ask for more than
    // 1501 at the end.
    EXPECT_GT(lastDyed, firstDyed * 3 / 2);
}

}  // namespace
