/*
 * Drives the shirt's and the rubber bands' animators through parameters and triggers, then reads
 * back what the frames left on the cloth fold, the cloth scale and the band loops. Each fixture
 * owns a ShirtScene, whose constructor has already run one frame before a test body starts.
 * Parameters and triggers take effect when the scene runs a frame, so a test sets them, steps time
 * in 0.02 s frames and only then looks at the state name and the pose. States that end by
 * themselves are passed by running their length, often on top of frames already spent in them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/gfx/material.h"
#include "game/content/band_loop_deformer.h"
#include "game/content/fold_deformer.h"
#include "game/workshop/rubber_band_animation.h"
#include "game/workshop/rubber_band_set.h"
#include "game/workshop/t_shirt_animation.h"
#include "tests/shirts/shirt_scene.h"

namespace shirts_test {
namespace {

using dye::RubberBandAnimation;
using dye::TShirtAnimation;

class ShirtAnimationTest : public ::testing::Test {
protected:
    eng::Animator& Animator() const { return *shirt.shirt->TShirtAnimator; }
    // Reads the fold from the deformer that poses the cloth, not from the animator's parameter, so
    // a test sees what is really shown. The reference cast throws std::bad_cast if the renderer
    // carries another kind of deformer.
    float Shown() const {
        return dynamic_cast<dye::FoldDeformer&>(*shirt.shirt->TShirtRenderer->GetDeformer()).Progress();
    }
    glm::vec3 ClothScale() const { return shirt.shirt->TShirtRenderer->GetTransform().LocalScale(); }
    // Rounds to whole frames of 0.02 s: 1.0 gives 50 frames. Rounding to nearest matters because a
    // quotient such as 49.999 would lose a frame if it were truncated.
    void Seconds(float seconds) { shirt.Frames(static_cast<int>(std::lround(seconds / 0.02f)), 0.02f); }

    ShirtScene shirt{"tank_top", "sunburst"};
};

TEST_F(ShirtAnimationTest, ProgressPosesTheFoldThroughAWobble) {
    Animator().SetFloat("Progress", 0.6f);
    Animator().SetTrigger("Wobble");
    shirt.Frames(1, 0.02f);
    EXPECT_EQ(Animator().CurrentStateName(), "Wobble");
    EXPECT_FLOAT_EQ(Shown(), 0.6f);
    EXPECT_LT(ClothScale().y, 0.95f) << "squashed as it lands";
    // Progress changes in the middle of the wobble, so a fold frozen at the value from its start
    // would still show 0.6 here.
    Animator().SetFloat("Progress", 0.7f);
    shirt.Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(Shown(), 0.7f) << "the fold follows Progress while it wobbles";
    // Two frames of the wobble have already run, so a further full length carries it past its end
    // and back to Idle.
    Seconds(TShirtAnimation::kWobbleSeconds);
    EXPECT_EQ(Animator().CurrentStateName(), "Idle");
    EXPECT_EQ(ClothScale(), glm::vec3(1.0f));
}

TEST_F(ShirtAnimationTest, TightenCinchesTheBundleAndHoldsItThroughAWobble) {
    Animator().SetFloat("Progress", 1.0f);
    Animator().SetTrigger("Tighten");
    Animator().SetBool("IsTighten", true);
    // The extra 0.04 s is two more frames, which leaves room for the trigger to be taken up and
    // for the change to Tight after the last tightening frame.
    Seconds(TShirtAnimation::kTightenSeconds + 0.04f);
    EXPECT_EQ(Animator().CurrentStateName(), "Tight");
    // Kept for an exact comparison: the wobble moves the scale, and the bundle has to return to
    // this very value and not to the loose scale of 1.
    const glm::vec3 tight = ClothScale();
    EXPECT_LT(tight.y, 1.0f);
    Animator().SetTrigger("Wobble");
    Seconds(TShirtAnimation::kWobbleSeconds + 0.04f);
    EXPECT_EQ(Animator().CurrentStateName(), "Tight");
    EXPECT_EQ(ClothScale(), tight);
}

TEST_F(ShirtAnimationTest, ReleaseSpringsTheFoldOpenToProgress) {
    Animator().SetFloat("Progress", 1.0f);
    Animator().SetTrigger("Tighten");
    Animator().SetBool("IsTighten", true);
    Seconds(1.0f);
    // As the unfold phase does it, all at once.
    Animator().SetFloat("Progress", 0.0f);
    // Progress is already 0 when the release starts, so a fold above 0.9 one frame later can only
    // come from the Release state itself.
    Animator().SetTrigger("Release");
    Animator().SetBool("IsTighten", false);
    shirt.Frames(1, 0.02f);
    EXPECT_EQ(Animator().CurrentStateName(), "Release");
    EXPECT_GT(Shown(), 0.9f) << "opens from folded, not at once";
    // One fold value per frame, over the first 80 percent of the release.
    std::vector<float> shown;
    while (Animator().IsInState("Release") && Animator().NormalizedTime() < 0.8f) {
        shirt.Frames(1, 0.02f);
        shown.push_back(Shown());
    }
    EXPECT_LT(shown.back(), 0.2f);
    // Walking the list backwards and asking for rising order means the values never grow over
    // time: 0.9, 0.5, 0.1 passes and 0.5, 0.6 fails, while equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "opening all the way, never folding back";
    Seconds(TShirtAnimation::kReleaseSeconds);
    EXPECT_EQ(Animator().CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(Shown(), 0.0f);
}

class RubberBandTest : public ::testing::Test {
protected:
    // Bands are counted from 0, and at() throws std::out_of_range for a band the tie does not
    // have.
    eng::Animator& Band(std::size_t i) const { return *shirt.shirt->RubberBandsAnimators.at(i); }
    // Relies on the band's animator and its renderer sitting on the same object.
    eng::DeformedMeshRenderer& Renderer(std::size_t i) const { return *Band(i).GetObject().GetComponent<eng::DeformedMeshRenderer>(); }
    dye::BandLoopDeformer& Loop(std::size_t i) const { return dynamic_cast<dye::BandLoopDeformer&>(*Renderer(i).GetDeformer()); }
    void Seconds(float seconds) { shirt.Frames(static_cast<int>(std::lround(seconds / 0.02f)), 0.02f); }

    // The tests reach up to Band(2), so the tie chosen here must have at least three bands.
    ShirtScene shirt{"tshirt", "bullseye"};
};

TEST_F(RubberBandTest, ABandWaitsHiddenIsSlippedOnCinchedAndFlungOff) {
    EXPECT_FALSE(Renderer(0).Visible);
    Band(0).SetTrigger("Tie");
    shirt.Frames(1, 0.02f);
    EXPECT_TRUE(Renderer(0).Visible);
    // One frame into the tie the loop is still wide and lifted; both values have to reach zero by
    // the time the state is Tied.
    EXPECT_GT(Loop(0).Slack(), 0.5f);
    EXPECT_GT(Loop(0).Rise(), 0.0f);
    Seconds(RubberBandAnimation::kTieSeconds);
    EXPECT_EQ(Band(0).CurrentStateName(), "Tied");
    EXPECT_FLOAT_EQ(Loop(0).Slack(), 0.0f);
    EXPECT_FLOAT_EQ(Loop(0).Rise(), 0.0f);
    EXPECT_FALSE(Renderer(1).Visible) << "the others still wait";

    Band(0).SetTrigger("Tighten");
    Seconds(RubberBandAnimation::kTightenSeconds + 0.04f);
    EXPECT_EQ(Band(0).CurrentStateName(), "Tight");
    EXPECT_FLOAT_EQ(Loop(0).Squeeze(), 1.0f);

    Band(0).SetTrigger("Untie");
    shirt.Frames(1, 0.02f);
    EXPECT_EQ(Band(0).CurrentStateName(), "Untying");
    // A time below 1 tells a waiting caller that the band is still coming off.
    EXPECT_LT(Band(0).NormalizedTime(), 1.0f) << "the unfold phase waits for this";
    Seconds(RubberBandAnimation::kUntieSeconds);
    EXPECT_EQ(Band(0).CurrentStateName(), "Gone");
    EXPECT_FALSE(Renderer(0).Visible);
}

// A band that was never tied has nothing to fling off, so it skips Untying. Its normalized time
// must still read 1 or more on the next frame, or a caller waiting for that value would be held up
// by this band.
TEST_F(RubberBandTest, AnUntiedWaitingBandIsGoneAtOnce) {
    Band(2).SetTrigger("Untie");
    shirt.Frames(1, 0.02f);
    EXPECT_EQ(Band(2).CurrentStateName(), "Gone");
    EXPECT_GE(Band(2).NormalizedTime(), 1.0f);
}

TEST_F(RubberBandTest, TheSetTintsEachActiveBandsOwnMaterial) {
    auto* set = shirt.shirt->RubberBandsHolder->GetComponent<dye::RubberBandSet>();
    ASSERT_NE(set, nullptr);
    // Read before the tint, to show afterwards that the material shared between bands kept its
    // colour.
    const glm::vec4 shared = Renderer(0).SharedMaterial()->GetColor("_Color");
    // Must come before SetColor, which passes over bands that are inactive at the moment of the
    // call.
    Band(1).GetObject().SetActive(false);
    const glm::vec4 green{0.1f, 0.8f, 0.3f, 1.0f};
    set->SetColor(green);
    EXPECT_EQ(Renderer(0).DrawnMaterial()->GetColor("_Color"), green);
    EXPECT_FALSE(Renderer(1).HasMaterialInstance()) << "inactive bands are left alone";
    EXPECT_EQ(Renderer(0).SharedMaterial()->GetColor("_Color"), shared);
}

}  // namespace
}  // namespace shirts_test
