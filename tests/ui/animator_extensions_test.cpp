/*
 * Runs a coroutine that awaits AnimatorExtensions::WaitForCompletion and checks on which frame the
 * wait returns. The fixture puts the routine and the animator on separate objects of one scene, so
 * the animator can be destroyed while the routine that waits for it lives on. Each test starts the
 * routine, steps the scene and reads the done flag, which is set only after the wait has returned.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/ui/animator_extensions.h"

namespace {

using dye::AnimatorExtensions;

struct Host : eng::Component {};

eng::Routine WaitThenMark(eng::Animator* animator, float target, bool& done) {
    co_await AnimatorExtensions::WaitForCompletion(animator, target);
    done = true;
}

class WaitForCompletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->AddState("Wave", 1.0f, false);
        controller->AddState("Bow", 2.0f, false);
        animator = scene.CreateObject("customer")->AddComponent<eng::Animator>();
        animator->SetController(controller);
    }
    void Frames(int n) {
        // A quarter second is exact in binary, so four frames add up to exactly 1.0 with no
        // rounding near the target.
        for (int i = 0; i < n; ++i) scene.RunFrame(0.25f);
    }

    eng::Scene scene;
    Host* host = scene.CreateObject("phase")->AddComponent<Host>();
    eng::Animator* animator = nullptr;
    bool done = false;
};

TEST_F(WaitForCompletionTest, EndsOnTheFrameTheStateHasPlayedThrough) {
    host->StartRoutine(WaitThenMark(animator, 1.0f, done));
    Frames(3);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(WaitForCompletionTest, AlwaysWaitsOneFrameFirst) {
    host->StartRoutine(WaitThenMark(animator, 0.0f, done));
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(WaitForCompletionTest, ReadsWhateverStateIsCurrent) {
    host->StartRoutine(WaitThenMark(animator, 1.0f, done));
    Frames(2);
    // Wave is half played here. Bow lasts two seconds and needs 2 / 0.25 = 8 frames of its own, so
    // the seventh leaves it at 0.875 of its length.
    animator->Play("Bow");
    Frames(7);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(WaitForCompletionTest, EndsQuietlyWhenTheAnimatorIsDestroyed) {
    host->StartRoutine(WaitThenMark(animator, 1.0f, done));
    Frames(1);
    scene.Destroy(&animator->GetObject());
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(WaitForCompletionTest, EndsWhenTheAnimatorHasNoController) {
    animator->SetController(nullptr);
    host->StartRoutine(WaitThenMark(animator, 1.0f, done));
    Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
