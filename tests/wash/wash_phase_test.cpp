/*
 * Swipes the shirt into the tub and out again, and checks the holder's height, the progress bar,
 * the water material, the particles and the handover to the unfold phase. Heights are fractions of
 * the screen, so one full swipe goes from kTop down to kBottom and back. Only a dive that reaches
 * the bottom lets the way up end the wash; shorter dips still splash, colour the water and drip.
 * Time passes only through the fixture's Run helpers, so each wait is a known number of frames.
 */
#include <algorithm>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/gfx/material.h"
#include "engine/particles/particle_system.h"
#include "tests/wash/wash_test_scene.h"

namespace dye::testing {
namespace {

constexpr glm::vec4 kRed{0.9f, 0.1f, 0.2f, 1.0f};
constexpr glm::vec4 kBlue{0.1f, 0.3f, 0.9f, 1.0f};
constexpr glm::vec4 kYellow{1.0f, 0.9f, 0.1f, 1.0f};

// Finger heights: a full swipe down is kMoveDistance of the screen.
constexpr float kTop = 0.7f;
// 0.7 - 0.4 = 0.3, the height where a full swipe ends.
constexpr float kBottom = kTop - 0.4f;

using WashTest = WashTestScene;

TEST_F(WashTest, EnteringSetsUpTheSelectedTubAndOffersTheInterstitial) {
    EnterWash();
    ASSERT_NE(Tub(), nullptr);
    EXPECT_EQ(Tub()->AquariumInventoryItem->UniqueId, "tub_plastic");
    EXPECT_FLOAT_EQ(Tub()->GetWaterMaterial()->GetFloat("_ColorOveride"), 0.0f);
    EXPECT_TRUE(tool->GetObject().ActiveInHierarchy());
    EXPECT_EQ(sdk.InterstitialsShown(), std::vector<std::string>{"postPaint"});
}

TEST_F(WashTest, PullingUpBeforeTheBottomNeverEndsTheWash) {
    EnterWash();
    float finger = kTop;
    Press(finger);
    // Most of the way down, then past the top, twice.
    for (int i = 0; i < 2; ++i, finger += 0.1f) {
        DragBetween(finger, finger - 0.3f);
        EXPECT_LT(HolderY(), kTopEndY);
        DragBetween(finger - 0.3f, finger + 0.1f);
        EXPECT_FLOAT_EQ(HolderY(), kHolderY);
    }
    Release(finger);
    RunSeconds(2.0f);
    EXPECT_FALSE(tool->HasReachedEnd());
    EXPECT_FALSE(tool->HasReachedStartingBack());
    EXPECT_FLOAT_EQ(HolderY(), kHolderY);
    EXPECT_EQ(controller->GetCurrentPhase(), wash);
    EXPECT_FLOAT_EQ(Shirt().GetMaterial()->GetFloat("_OverlayOpacity"), 0.0f);
}

TEST_F(WashTest, DownThenUpWashesTheShirtAndEndsOnce) {
    EnterWash();
    Press(kTop);
    DragBetween(kTop, kBottom);
    EXPECT_TRUE(tool->HasReachedEnd());
    EXPECT_FLOAT_EQ(HolderY(), kEndY);
    // Long enough for the station's overlay and its bar to fill.
    RunSeconds(std::max(WashStation::kOverlayAppearDuration, WashStation::kSubmergedProgressDuration) + 0.1f);
    EXPECT_FLOAT_EQ(Shirt().GetMaterial()->GetFloat("_OverlayOpacity"), 1.0f);
    EXPECT_GE(bar->GetCurrentFill(), 1.0f);

    DragBetween(kBottom, kTop);
    Release(kTop);
    EXPECT_TRUE(tool->HasReachedStartingBack());
    EXPECT_FALSE(tool->GetObject().ActiveInHierarchy());
    // The tool is already inactive here, but the unfold phase enters only some frames later.
    ASSERT_TRUE(RunUntil([&] { return unfold->HasEnteredPhase; })) << "the wash never handed over";
    EXPECT_FLOAT_EQ(HolderY(), kHolderY);
    // The tool is gone with the phase: another swipe moves nothing and hands nothing over.
    Press(kTop);
    DragBetween(kTop, kBottom);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(HolderY(), kHolderY);
    EXPECT_EQ(controller->GetCurrentPhase(), unfold);
    EXPECT_FALSE(Shirt().WashDrip->GetObject().ActiveInHierarchy()) << "the exit hides the drip";
}

TEST_F(WashTest, TheBarFillsOverTheWholeTimeUnderWater) {
    // Long enough that one frame is a small part of it.
    const float duration = 1.2f;
    wash->SubmergedProgressDuration = duration;
    EnterWash();
    Press(kTop);
    DragBetween(kTop, kBottom);
    RunSeconds(duration * 0.5f);
    // The 12 moves of the drag take 0.2 s and part of that is already under water. The tolerance
    // allows for it: 0.15 of 1.2 s is 0.18 s.
    EXPECT_NEAR(bar->GetCurrentFill(), 0.5f, 0.15f) << "about half full halfway through";
    // 0.5 + 0.6 makes 1.1 durations in all, so the bar must be full and must stop at exactly 1.
    RunSeconds(duration * 0.6f);
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), 1.0f);
}

TEST_F(WashTest, ResetDuringTheFinalRoutineStopsIt) {
    EnterWash();
    Press(kTop);
    DragBetween(kTop, kBottom);
    DragBetween(kBottom, kTop);
    Release(kTop);
    ASSERT_TRUE(tool->HasReachedStartingBack());
    // A few frames put the reset in the middle of the routine, after it has started and before it
    // can hand over.
    Run(3);
    wash->Reset(controller->PhaseDistanceFromOutOfScreen);
    // Far longer than the handover needs, so a routine that survived the reset would show up as a
    // change of phase.
    RunSeconds(3.0f);
    EXPECT_EQ(controller->GetCurrentPhase(), wash);
    EXPECT_FALSE(unfold->HasEnteredPhase);
    EXPECT_FALSE(tool->HasReachedEnd());
    EXPECT_EQ(Tub(), nullptr) << "the reset clears the level's tub";
}

// What the water does as the shirt goes in, by the colours that have landed on it.
struct WaterCase {
    const char* name;
    std::vector<glm::vec4> used;
    float colorOveride;
    // Not read when used is empty; the test then expects the colours the water had before the
    // dive.
    glm::vec4 baseColor1;
    glm::vec4 baseColor2;
};

class WaterTest : public WashTestScene, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(WaterTest, TheShirtColoursTheWaterAsItGoesIn) {
    const WaterCase& c = GetParam();
    EnterWash();
    // Given directly, since this flow has no painting phase to land colours on the shirt.
    Shirt().UsedColors = c.used;
    eng::Material& water = *Tub()->GetWaterMaterial();
    const glm::vec4 clean1 = water.GetColor("_BaseColor1");
    const glm::vec4 clean2 = water.GetColor("_BaseColor2");
    Press(kTop);
    DragBetween(kTop, kBottom);
    RunSeconds(Tub()->ColorWaterDuration + 0.1f);
    EXPECT_FLOAT_EQ(water.GetFloat("_ColorOveride"), c.colorOveride);
    EXPECT_EQ(water.GetColor("_BaseColor1"), c.used.empty() ? clean1 : c.baseColor1);
    EXPECT_EQ(water.GetColor("_BaseColor2"), c.used.empty() ? clean2 : c.baseColor2);
}

// The last argument names each run after its case, so a failure reads "Two" and not an index. The
// names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    UsedColours, WaterTest,
    ::testing::Values(WaterCase{"None", {}, 0.0f, {}, {}},
                      WaterCase{"One", {kRed}, 3.0f, kRed, glm::vec4(0.0f)},
                      WaterCase{"Two", {kRed, kBlue}, 3.0f, kRed, kBlue},
                      WaterCase{"ThreeUseTheFirstTwo", {kRed, kBlue, kYellow}, 3.0f, kRed, kBlue}),
    [](const ::testing::TestParamInfo<WaterCase>& info) { return info.param.name; });

TEST_F(WashTest, EveryEntrySplashesAndEveryExitDrips) {
    EnterWash();
    Shirt().UsedColors = {kRed};
    eng::Material& water = *Tub()->GetWaterMaterial();
    // The resting wave size, taken before any dip, is the base for both the rise and the settling.
    const float calm = water.GetFloat("_WaveSize");
    eng::ParticleSystem& splash = *Tub()->SplashParticles;
    eng::Object& drip = Shirt().WashDrip->GetObject();
    ASSERT_FALSE(drip.ActiveSelf());

    Press(kTop);
    for (int dip = 0; dip < 2; ++dip) {
        // Under the water, short of the bottom.
        DragBetween(kTop, kTop - 0.28f);
        EXPECT_TRUE(splash.IsPlaying()) << "dip " << dip;
        EXPECT_GT(splash.ParticleCount(), 0u) << "dip " << dip;
        // Stops just short of half the wave's time, while the wave is still raised.
        RunSeconds(Tub()->WavesDuration * 0.5f - 0.05f);
        EXPECT_GT(water.GetFloat("_WaveSize"), calm) << "dip " << dip;
        EXPECT_FALSE(drip.ActiveSelf()) << "dip " << dip;
        RunSeconds(Tub()->ColorWaterDuration);
        EXPECT_FLOAT_EQ(water.GetFloat("_ColorOveride"), 3.0f) << "dip " << dip;
        EXPECT_FLOAT_EQ(water.GetFloat("_WaveSize"), calm) << "the wave settles, dip " << dip;

        DragBetween(kTop - 0.28f, kTop);
        EXPECT_TRUE(drip.ActiveSelf()) << "dip " << dip;
        // The drip and the water colour are put back by hand, so the second dip passes only if its
        // own entry and exit set them again.
        drip.SetActive(false);
        water.SetFloat("_ColorOveride", 0.0f);
        RunSeconds(1.0f);
    }
    EXPECT_EQ(controller->GetCurrentPhase(), wash) << "the bottom was never reached";
}

}  // namespace
}  // namespace dye::testing
