/*
 * Taps through the phase that ties rubber bands round the folded shirt and checks the bands, the
 * shirt's tightening and the hand-over to the next phase. Tests first build the station, then
 * enter the phase; the gap between the two is where they change the level or look at the band set
 * before the phase starts. Each tap ties the next waiting band and fills the bar by one share.
 * When the last tie is through, the shirt tightens, the band colliders are baked and the set goes
 * back under the shirt, which the fixture reads as the exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/material.h"
#include "engine/physics/mesh_collider.h"
#include "game/phases/tie_rubber_bands_phase.h"
#include "game/scene/band_station.h"
#include "game/workshop/rubber_band_animation.h"
#include "game/workshop/t_shirt_animation.h"
#include "tests/crafting/crafting_scene.h"

namespace crafting_test {
namespace {

// Compares by distance, so the tolerance covers the whole vector and not each component. A failure
// is reported without stopping the test.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-5f) << what;
}

class RubberBandsPhaseTest : public CraftingScene {
protected:
    // Builds the station but does not enter the phase, unlike the fold tests' fixture. Settings
    // that shape the station have to be made before this call, while the level's model can still
    // be swapped between it and the entry.
    void BuildBands(std::string_view tie = "accordion") {
        loaderFold = 1.0f;
        Build([](const dye::WorkshopContext& context,
                 eng::Object& holder) { return dye::BandStation::Build(context, holder); },
              "tshirt", tie);
        bands = dynamic_cast<dye::TieRubberBandsPhase*>(phase);
        ASSERT_NE(bands, nullptr);
    }

    // Insists on at least one band, since most checks would pass emptily without any. The test of
    // a shirt without bands enters the phase directly for that reason.
    void Enter() {
        EnterPhaseUnderTest();
        ASSERT_FALSE(Bands().empty());
    }

    const std::vector<eng::Ref<eng::Animator>>& Bands() const { return Shirt().RubberBandsAnimators; }
    int BandCount() const { return static_cast<int>(Bands().size()); }
    eng::Object& BandSet() const { return *Shirt().RubberBandsHolder; }

    // Adds up the triggers sent, not the bands tied, so a band triggered twice counts twice. That
    // makes it the check against surplus ties, while BandsInState tells how far the bands have
    // come.
    int Ties() const {
        int count = 0;
        for (const eng::Ref<eng::Animator>& band : Bands()) count += band->TriggerCount("Tie");
        return count;
    }
    int BandsInState(std::string_view state) const {
        int count = 0;
        for (const eng::Ref<eng::Animator>& band : Bands()) count += band->IsInState(state) ? 1 : 0;
        return count;
    }
    float BarFill() const { return bands->ProgressBar->GetCurrentFill(); }
    // The band phase has exited once its band set hangs under the shirt again.
    bool Exited() const { return BandSet().Parent() == &Shirt().GetObject(); }

    // A renderer may have its own material instance or still share one. Reading the instance first
    // gives the colour that applies to this renderer in either case.
    static glm::vec4 ColorOf(eng::DeformedMeshRenderer& renderer) {
        return renderer.HasMaterialInstance() ? renderer.GetMaterialInstance().GetColor("_Color")
                                              : renderer.SharedMaterial()->GetColor("_Color");
    }

    // Frames of one band's tie.
    static constexpr int kTieFrames = static_cast<int>(dye::RubberBandAnimation::kTieSeconds / kStep) + 3;

    dye::TieRubberBandsPhase* bands = nullptr;
};

class BandCountTest : public RubberBandsPhaseTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BandCountTest, EachBandTakesOneTapAndOnlyTheLastEndsThePhase) {
    BuildBands(GetParam());
    Enter();
    const int count = BandCount();
    // Stops one band short. With four bands the bar would read 0.25, 0.5 and 0.75 here, and each
    // tie is given time to finish before the next tap, so exactly one more band is tied every
    // round.
    for (int i = 0; i < count - 1; ++i) {
        Tap();
        Frames(kTieFrames + 10);
        EXPECT_EQ(BandsInState("Tied"), i + 1) << "tap " << i + 1;
        EXPECT_NEAR(BarFill(), static_cast<float>(i + 1) / static_cast<float>(count), 1e-5f);
    }
    Frames(120);
    EXPECT_TRUE(Current(bands)) << "one band short, the phase waits";
    EXPECT_FALSE(Exited());

    Tap();
    ASSERT_TRUE(RunUntil([this] { return Current(rest); }));
    EXPECT_FLOAT_EQ(BarFill(), 0.0f) << "reset as the phase left";
    for (const eng::Ref<eng::Animator>& band : Bands()) {
        EXPECT_EQ(band->TriggerCount("Tie"), 1) << band->Name();
        EXPECT_EQ(band->TriggerCount("Tighten"), 1) << band->Name();
        EXPECT_GT(band->GetObject().GetComponent<eng::MeshCollider>()->TriangleCount(), 0u) << "baked";
    }
    EXPECT_EQ(Shirt().TShirtAnimator->TriggerCount("Tighten"), 1);
    EXPECT_TRUE(Shirt().TShirtAnimator->GetBool("IsTighten"));
    // The ray is cast after the set has returned to the shirt, so a hit shows that the baked
    // collider lies where the band now is.
    const glm::vec3 firstBand = Bands().front()->GetTransform().Position();
    EXPECT_TRUE(HitFromAbove({firstBand.x, firstBand.z}, dye::ShirtWardrobe::kBandLayer)) << "a ray meets the band";

    Tap();
    Tap();
    Frames(60);
    EXPECT_EQ(Ties(), count) << "taps after the end tie nothing";
    EXPECT_EQ(Entries("Rest"), 1);
    EXPECT_EQ(TraceCount("level_setup"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ties, BandCountTest, ::testing::Values("accordion", "spiral", "bullseye"));

TEST_F(RubberBandsPhaseTest, FastTapsTieSeveralAtOnceAndThePhaseWaitsForTheLastTieAndTheTightening) {
    BuildBands();
    Enter();
    const int count = BandCount();
    ASSERT_GE(count, 2);
    // A shirt that is still landing would delay its tightening and upset the timing measured
    // below, so the taps wait until it is idle.
    ASSERT_TRUE(RunUntil([this] { return Shirt().TShirtAnimator->IsInState("Idle"); })) << "landed from the jump";
    const int hapticsBefore = TraceCount("haptic");
    const int soundsBefore = TraceCount("sound");
    // The taps follow each other without waiting for a tie to end. One haptic and one sound for
    // each band shows that none of them is swallowed by a tie already running.
    for (int i = 0; i < count; ++i) Tap();
    EXPECT_GE(BandsInState("Tying"), 2) << "a tie does not wait for the one before";
    EXPECT_EQ(TraceCount("haptic") - hapticsBefore, count) << "a haptic per tie";
    EXPECT_EQ(TraceCount("sound") - soundsBefore, count) << "a snap per tie";
    // An extra tap while the last band is still tying only overfills the bar.
    Tap();

    int frames = 0;
    while (!Exited() && frames < 600) {
        Frames();
        ++frames;
    }
    ASSERT_TRUE(Exited());
    EXPECT_TRUE(Shirt().TShirtAnimator->IsInState("Tight")) << "the shirt's tightening has played through";
    EXPECT_EQ(BandsInState("Tying") + BandsInState("Waiting"), 0) << "every band tied before the end";
    // Counting starts only after the extra tap, later than the last band's tie, so two frames are
    // added before comparing. The end must come no more than 0.05 seconds before the tie and the
    // tightening add up, and no more than 0.2 after.
    const float seconds = static_cast<float>(frames + 2) * kStep;
    EXPECT_GE(seconds, dye::RubberBandAnimation::kTieSeconds + dye::TShirtAnimation::kTightenSeconds - 0.05f);
    EXPECT_LE(seconds, dye::RubberBandAnimation::kTieSeconds + dye::TShirtAnimation::kTightenSeconds + 0.2f)
        << "ties and the tightening end with their clips";
    EXPECT_EQ(Ties(), count);
    ASSERT_TRUE(RunUntil([this] { return Current(rest); }));
    Frames(60);
    EXPECT_EQ(Entries("Rest"), 1);
    EXPECT_EQ(TraceCount("level_setup"), 1);
}

TEST_F(RubberBandsPhaseTest, TiesDuringTheShirtsLandingLeaveNoTighteningPending) {
    BuildBands();
    Enter();
    ASSERT_TRUE(Shirt().TShirtAnimator->IsInState("Wobble")) << "the shirt is still landing from its jump";
    for (int i = 0; i < BandCount(); ++i) Tap();
    ASSERT_TRUE(RunUntil([this] { return Current(rest); }));
    eng::Animator& shirt = *Shirt().TShirtAnimator;
    EXPECT_TRUE(shirt.IsInState("Tight"));
    // As the shirt is unfolded later.
    shirt.SetBool("IsTighten", false);
    shirt.SetTrigger("Release");
    ASSERT_TRUE(RunUntil([&shirt] { return shirt.IsInState("Idle"); }));
    // A Tighten trigger still set from the landing could fire once the shirt is idle again. The
    // state is checked on every frame, because a look at the end alone could miss a tightening
    // that had come and gone.
    for (int i = 0; i < 60; ++i) {
        Frames();
        ASSERT_FALSE(shirt.IsInState("Tighten")) << "a released shirt stays open, frame " << i;
    }
}

TEST_F(RubberBandsPhaseTest, AnExtraTapWhileTheLastBandTiesOnlyPushesTheBarPastFull) {
    BuildBands();
    Enter();
    const int count = BandCount();
    // With four bands, five taps put the bar at 5/4 = 1.25. The fill is not clamped at 1, yet the
    // number of ties stays at four.
    for (int i = 0; i < count + 1; ++i) Tap();
    Frames(static_cast<int>(dye::BandStation::kBarFillSeconds / kStep) + 2);
    EXPECT_NEAR(BarFill(), static_cast<float>(count + 1) / static_cast<float>(count), 1e-4f);
    EXPECT_EQ(Ties(), count);
}

TEST_F(RubberBandsPhaseTest, AShirtWithoutBandsIsDoneAtTheFirstTap) {
    BuildBands();
    // Wraps the original build function and removes the band template from each shirt it makes.
    // The level points at this local copy, so the swap must come before the phase is entered and
    // the shirt must be loaded while the test body is still running.
    dye::TShirtTemplate bare = *level.Model;
    bare.Build = [build = level.Model->Build](eng::Scene& target) {
        dye::TShirtController* made = build(target);
        made->RubberBandsTemplate = nullptr;
        return made;
    };
    level.Model = &bare;
    EnterPhaseUnderTest();
    ASSERT_TRUE(Shirt().RubberBandsAnimators.empty());
    // Having no bands must not count as finished by itself; the phase may end only on a tap.
    Frames(60);
    EXPECT_TRUE(Current(bands)) << "it waits for the player";
    Tap();
    ASSERT_TRUE(RunUntil([this] { return Current(rest); }));
    EXPECT_EQ(Shirt().TShirtAnimator->TriggerCount("Tighten"), 1);
    Tap();
    Frames(60);
    EXPECT_EQ(Entries("Rest"), 1);
    EXPECT_EQ(TraceCount("level_setup"), 1);
}

struct IgnoredTap {
    const char* name;
    glm::vec2 at;
};

class IgnoredTapTest : public RubberBandsPhaseTest, public ::testing::WithParamInterface<IgnoredTap> {};

TEST_P(IgnoredTapTest, TiesNothing) {
    BuildBands();
    Enter();
    // As the bar is pressed at y = 820, inside the 900 high safe area, the first case is refused
    // by the bar alone and the second, at y = 930, by the safe area alone.
    safeArea->SafeArea = {0.0f, 0.0f, kScreen.x, 900.0f};
    ASSERT_NE(events->Raycast({270.0f, kScreen.y - 140.0f}), nullptr) << "the bar catches the pointer";
    Tap(GetParam().at);
    Frames(60);
    EXPECT_EQ(Ties(), 0);
    EXPECT_EQ(BandsInState("Waiting"), BandCount());
    EXPECT_EQ(BarFill(), 0.0f);
    // A normal tap afterwards shows that the refused one did not use up a band: the front one is
    // tied, not the second.
    Tap();
    Frames(2);
    EXPECT_EQ(Ties(), 1) << "the first band is still the next";
    EXPECT_TRUE(Bands().front()->IsInState("Tying"));
}

INSTANTIATE_TEST_SUITE_P(Taps, IgnoredTapTest,
                         ::testing::Values(IgnoredTap{"OverTheProgressBar", {270.0f, kScreen.y - 140.0f}},
                                           IgnoredTap{"OutsideTheSafeArea", {270.0f, 930.0f}}),
                         [](const ::testing::TestParamInfo<IgnoredTap>& info) { return std::string(info.param.name); });

TEST_F(RubberBandsPhaseTest, BakingSkipsABandWithoutAMeshOrACollider) {
    BuildBands();
    Enter();
    ASSERT_GE(BandCount(), 3);
    // One band loses its collider and another its mesh, while band 0 keeps both and shows that
    // baking goes on around them.
    eng::Object& noCollider = Bands()[1]->GetObject();
    eng::Object& noMesh = Bands()[2]->GetObject();
    scene.Destroy(noCollider.GetComponent<eng::MeshCollider>());
    scene.Destroy(noMesh.GetComponent<eng::DeformedMeshRenderer>());
    const glm::vec3 scale = noMesh.GetTransform().LocalScale();
    Frames();
    EXPECT_EQ(Bands()[0]->GetObject().GetComponent<eng::MeshCollider>()->TriangleCount(), 0u) << "not baked yet";

    // Baking is called directly, without any ties, so its result does not depend on the rest of
    // the phase.
    bands->RubberBandsTool->SetMeshColliders();
    EXPECT_GT(Bands()[0]->GetObject().GetComponent<eng::MeshCollider>()->TriangleCount(), 0u);
    EXPECT_EQ(noMesh.GetComponent<eng::MeshCollider>()->TriangleCount(), 0u);
    ExpectNear(noMesh.GetTransform().LocalScale(), scale, "a skipped band keeps its scale");
}

TEST_F(RubberBandsPhaseTest, TheBandSetWaitsOnTheHolderKeepingItsWorldScaleAndGoesBackToTheShirt) {
    // A level that enlarges its shirt holder.
    sizes.SizeOverrideForType["tshirt"]["accordion"] = 1.25f;
    BuildBands();
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(controller->TShirtController); }));
    ExpectNear(Shirt().GetTransform().LossyScale(), glm::vec3(1.25f), "the shirt is enlarged");
    EXPECT_EQ(BandSet().Parent(), bands->RubberBandsHolder.Get());
    ExpectNear(BandSet().GetTransform().LocalPosition(), glm::vec3(0.0f), "at the holder's origin");
    ExpectNear(BandSet().GetTransform().LossyScale(), glm::vec3(1.0f), "the world scale it was made with");
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(BandSet().GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f,
                1e-5f);
    ExpectNear(bands->RubberBandsHolder->GetTransform().LossyScale(), glm::vec3(1.0f), "the shirt holder's own scale");

    Enter();
    // The product keeps only x, so the phase's height and depth are left out of the check.
    ExpectNear(bands->GetTransform().Position() * glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f), "phase in view");
    ExpectNear(BandSet().GetTransform().Position(), controller->StartingTShirtPosition, "over the shirt holder");
    const glm::vec3 position = BandSet().GetTransform().Position();
    const glm::quat rotation = BandSet().GetTransform().Rotation();
    const glm::vec3 scale = BandSet().GetTransform().LossyScale();
    for (int i = 0; i < BandCount(); ++i) Tap();
    ASSERT_TRUE(RunUntil([this] { return Exited(); }));
    ExpectNear(BandSet().GetTransform().Position(), position, "world position kept on the way back");
    // Under a shirt scaled by 1.25 the set needs a local scale of 0.8 to stay at world scale 1.
    // Changing the parent without that correction would make the bands jump in size.
    ExpectNear(BandSet().GetTransform().LossyScale(), scale, "world scale kept on the way back");
    EXPECT_NEAR(std::fabs(glm::dot(BandSet().GetTransform().Rotation(), rotation)), 1.0f, 1e-5f);
    ASSERT_TRUE(RunUntil([this] { return Current(rest); }));
    EXPECT_EQ(BandSet().Parent(), &Shirt().GetObject()) << "the set travels with the shirt from here";
}

struct TintCase {
    const char* name;
    const char* selected;
    glm::vec4 expected;
    bool reported;
};

class BandTintTest : public RubberBandsPhaseTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(BandTintTest, EnablingTintsTheBandsWithTheSelectedColour) {
    // The selection is stored and the log capture opened before the station exists, so that the
    // first enable on entry already sees both.
    preferences.SetString(dye::TieDyeInventory::kSelectedBandsKey, GetParam().selected);
    eng::LogCapture log;
    BuildBands();
    Enter();
    // Entering has enabled the phase once already; this second call shows that an unknown
    // selection is not reported again.
    bands->Enable();
    std::vector<eng::DeformedMeshRenderer*> renderers;
    BandSet().GetComponentsInChildren(renderers);
    ASSERT_EQ(static_cast<int>(renderers.size()), BandCount());
    for (eng::DeformedMeshRenderer* renderer : renderers) {
        const glm::vec4 color = ColorOf(*renderer);
        // The tolerance of 0.001 is finer than one step of an 8-bit channel, about 0.0039, so a
        // neighbouring colour value would fail.
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(color[c], GetParam().expected[c], 1e-3f) << renderer->Name();
    }
    int reports = 0;
    for (const eng::LogCapture::Line& line : log.Lines()) {
        reports += line.text.find("No band colour for the selected bands") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, GetParam().reported ? 1 : 0) << "reported once over two enables";
}

INSTANTIATE_TEST_SUITE_P(
    Selections, BandTintTest,
    ::testing::Values(TintCase{"Navy", "band_navy", {0x2C / 255.0f, 0x3E / 255.0f, 0x73 / 255.0f, 1.0f}, false},
                      TintCase{"Sunny", "band_sunny", {1.0f, 0xC9 / 255.0f, 0x3C / 255.0f, 1.0f}, false},
                      // The wardrobe's own band colour stays.
                      TintCase{"Unknown", "band_gone", {0.95f, 0.35f, 0.55f, 1.0f}, true}),
    [](const ::testing::TestParamInfo<TintCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crafting_test
