/*
 * Drives the unfold phase through the level flow built by WashTestScene, with real pointer events
 * and fixed frames. Each test first swipes the shirt down and up through the wash, waits for the
 * controller to switch to the unfold phase, and then taps. Results are read from trigger counts on
 * the shirt's animators, from the confetti's active state and from the controller's current phase.
 */
#include "engine/anim/animator.h"
#include "tests/wash/wash_test_scene.h"

namespace dye::testing {
namespace {

class UnfoldTest : public WashTestScene {
protected:
    // Through the wash with one dip, to the moment the unfold phase starts entering.
    void ReachUnfold() {
        EnterWash();
        Press(0.7f);
        DragBetween(0.7f, 0.3f);
        DragBetween(0.3f, 0.7f);
        Release(0.7f);
        // A fatal assertion here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(RunUntil([&] { return controller->GetCurrentPhase() == unfold; })) << "never reached the unfold";
    }

    void EnterUnfold() {
        ReachUnfold();
        ASSERT_TRUE(RunUntil([&] { return unfold->HasEnteredPhase; }));
    }

    int UntieCount(std::size_t band) { return Shirt().RubberBandsAnimators[band]->TriggerCount("Untie"); }
    int ReleaseCount() { return Shirt().TShirtAnimator->TriggerCount("Release"); }
};

TEST_F(UnfoldTest, TapsBeforeThePhaseHasEnteredAreIgnored) {
    ReachUnfold();
    ASSERT_FALSE(unfold->HasEnteredPhase);
    // Each release lands while the phase is still entering.
    for (int taps = 0; taps < 100; ++taps) {
        scene.GetInput().PointerDown({270.0f, 480.0f});
        Run();
        // Leaves with the finger still down, because lifting it now would be a release inside an
        // entered phase, which is the tap that counts.
        if (unfold->HasEnteredPhase) break;
        scene.GetInput().PointerUp({270.0f, 480.0f});
        Run();
    }
    ASSERT_TRUE(unfold->HasEnteredPhase);
    RunSeconds(1.0f);
    EXPECT_EQ(ReleaseCount(), 0);
    EXPECT_FALSE(confetti->GetObject().ActiveInHierarchy());
    EXPECT_EQ(controller->GetCurrentPhase(), unfold);
}

TEST_F(UnfoldTest, OneTapUntiesReleasesCelebratesAndMovesOnOnce) {
    EnterUnfold();
    ASSERT_FALSE(Shirt().RubberBandsAnimators.empty());
    // Raised by hand so that the false read after the release proves the phase cleared it.
    Shirt().TShirtAnimator->SetBool("IsTighten", true);
    Tap();
    // The second tap lands right behind the first; the counts of exactly 1 below show that it adds
    // nothing.
    Tap();
    for (std::size_t band = 0; band < Shirt().RubberBandsAnimators.size(); ++band) {
        EXPECT_EQ(UntieCount(band), 1) << "band " << band;
    }
    EXPECT_EQ(&Shirt().RubberBandsHolder->Parent()->GetTransform(), &unfold->GetTransform())
        << "the bands leave with the phase";
    ASSERT_TRUE(RunUntil([&] { return ReleaseCount() > 0; }));
    EXPECT_TRUE(confetti->GetObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Shirt().TShirtAnimator->GetFloat("Progress"), 0.0f);
    EXPECT_FALSE(Shirt().TShirtAnimator->GetBool("IsTighten"));

    ASSERT_TRUE(RunUntil([&] { return after->HasEnteredPhase; })) << "the unfold never handed over";
    RunSeconds(1.0f);
    EXPECT_EQ(controller->GetCurrentPhase(), after) << "one request for the next phase";
    EXPECT_TRUE(confetti->GetObject().ActiveInHierarchy()) << "the confetti stays until the next reset";
    unfold->Reset(controller->PhaseDistanceFromOutOfScreen);
    EXPECT_FALSE(confetti->GetObject().ActiveInHierarchy());
}

// Bool() runs the test twice, with the flag off and on, so a drip that always shows fails one of
// the runs.
class FailDripTest : public UnfoldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FailDripTest, TheFailDripShowsOnlyWhenSet) {
    const bool failed = GetParam();
    EnterUnfold();
    Shirt().SetFailDrip(failed);
    Tap();
    ASSERT_TRUE(RunUntil([&] { return controller->GetCurrentPhase() == after; }));
    EXPECT_EQ(Shirt().FailDrip->ActiveSelf(), failed);
}

INSTANTIATE_TEST_SUITE_P(FailDripFlag, FailDripTest, ::testing::Bool());

}  // namespace
}  // namespace dye::testing
