/*
 * Pins down how a quality tier is picked and what it changes: the renderer's name decides unless a
 * tier is forced, command-line text is parsed into a tier, and applying a tier writes the
 * simulation's sizes and solver iterations.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/workshop/fluid_quality.h"
#include "game/workshop/fluid_simulation.h"

namespace {

using dye::FluidQuality;
using Tier = FluidQuality::Tier;

TEST(FluidQualityTest, SoftwareRenderersGetTheLowTier) {
    struct Case {
        const char* renderer;
        Tier tier;
    };
    // A software renderer has to be recognised in the middle of a longer driver string too, as the
    // ANGLE row shows.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", Tier::Low},
        {"softpipe", Tier::Low},
        {"Google SwiftShader", Tier::Low},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", Tier::Low},
        {"Mali-G78", Tier::High},
        {"Adreno (TM) 650", Tier::High},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Tier::High},
        {"", Tier::High},
    };
    for (const Case& c : cases) EXPECT_EQ(FluidQuality::ForRenderer(c.renderer), c.tier) << c.renderer;
}

TEST(FluidQualityTest, AForcedTierWinsOverTheRenderer) {
    EXPECT_EQ(FluidQuality::Choose(Tier::High, "llvmpipe"), Tier::High);
    EXPECT_EQ(FluidQuality::Choose(Tier::Low, "Mali-G78"), Tier::Low);
    // With no forced tier the choice falls back to the renderer's name.
    EXPECT_EQ(FluidQuality::Choose(std::nullopt, "llvmpipe"), Tier::Low);
    EXPECT_EQ(FluidQuality::Choose(std::nullopt, "Mali-G78"), Tier::High);
}

TEST(FluidQualityTest, ParsesOnlyTheCommandLineNames) {
    EXPECT_EQ(FluidQuality::Parse("low"), Tier::Low);
    EXPECT_EQ(FluidQuality::Parse("high"), Tier::High);
    // Matching is exact: another case or a trailing space yields no tier.
    for (const char* name : {"", "medium", "Low", "high "}) EXPECT_FALSE(FluidQuality::Parse(name)) << name;
    // Both names must survive the round trip, so ToString and Parse have to change together.
    for (const Tier tier : {Tier::Low, Tier::High}) EXPECT_EQ(FluidQuality::Parse(FluidQuality::ToString(tier)), tier);
}

TEST(FluidQualityTest, TiersSetTheSimulationSizeAndSolve) {
    eng::Scene scene;
    eng::Object* object = scene.CreateObject("FluidSimulation");
    // Inactive, so never created: only the fields matter here.
    object->SetActive(false);
    auto* simulation = object->AddComponent<dye::FluidSimulation>();
    FluidQuality::Apply(Tier::Low, *simulation);
    EXPECT_EQ(simulation->TextureSize, 256);
    EXPECT_EQ(simulation->FlowTextureSize, 128);
    EXPECT_EQ(simulation->PoisonIterations, 5);
    // Applied over the low tier's values, so a field this tier failed to write would keep the low
    // number and show up below.
    FluidQuality::Apply(Tier::High, *simulation);
    EXPECT_EQ(simulation->TextureSize, 512);
    EXPECT_EQ(simulation->FlowTextureSize, 256);
    EXPECT_EQ(simulation->PoisonIterations, 12);
}

}  // namespace
