/*
 * Drives a progress bar through instant and animated fills and checks its value frame by frame,
 * along with the continuous haptic that accompanies some of them. Routines started on the shared
 * host buzz while they run, whereas the bar's own AnimateFill runs silently. Expected values come
 * from the same easing function at the elapsed share of the duration.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"
#include "engine/ui/ui_image.h"
#include "game/services/haptic_manager.h"
#include "game/ui/progress_bar.h"
#include "game/ui/widget_templates.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

class ProgressBarTest : public WidgetTest {
protected:
    ProgressBarTest() {
        bar = scene.Instantiate(WidgetTemplates::MakeProgressBar(theme, "Progress", UiTheme::kPink),
                                &gameCanvas->GetObject());
        // Makes the default fill last 30 frames, which the frame counts below rely on.
        bar->AnimatedFillDuration = 0.5f;
        Frame();
    }

    // Asks the scene's haptic service, so it must be idle before a fill for the answer to be about
    // the bar.
    bool Buzzing() { return HapticManager::Instance(scene)->IsPlayingContinuous(); }

    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, StartsEmptyAndSetsAtOnce) {
    EXPECT_EQ(bar->GetCurrentFill(), 0.0f);
    EXPECT_EQ(bar->ProgressFill->Type, eng::ImageType::Filled);
    bar->Fill(0.4f);
    EXPECT_EQ(bar->GetCurrentFill(), 0.4f);
    bar->Reset();
    EXPECT_EQ(bar->GetCurrentFill(), 0.0f);
    bar->Hide();
    EXPECT_FALSE(bar->ProgressHolder->ActiveSelf());
    bar->Show();
    EXPECT_TRUE(bar->ProgressHolder->ActiveSelf());
}

TEST_F(ProgressBarTest, AnimatedFillsFollowTheirEasingAndBuzzWhileTheyRun) {
    struct Case {
        const char* name;
        eng::Ease ease;
    };
    for (const Case& c : {Case{"linear", eng::Ease::Linear}, Case{"in-out cubic", eng::Ease::InOutCubic}}) {
        SCOPED_TRACE(c.name);
        // Sets the start again, since the previous case leaves the bar at 0.8.
        bar->Fill(0.2f);
        bar->Ease = c.ease;
        host->StartRoutine(bar->AnimateFillRoutine(0.8f, 1.0f));
        EXPECT_TRUE(Buzzing());
        for (int frame = 1; frame <= 60; ++frame) {
            Frame();
            // At frame 30 the linear case expects 0.2 + 0.6 * 0.5 = 0.5.
            const float expected = 0.2f + 0.6f * eng::EaseValue(c.ease, static_cast<float>(frame) / 60.0f);
            ASSERT_NEAR(bar->GetCurrentFill(), expected, 1e-4f) << "frame " << frame;
        }
        // Leaves room for the routine to finish after its last step; the value must then be
        // exactly the target, with no rounding left.
        Frame(2);
        EXPECT_FALSE(Buzzing());
        EXPECT_EQ(bar->GetCurrentFill(), 0.8f);
    }
}

TEST_F(ProgressBarTest, FillingToTheCurrentValueStillTakesTheWholeDurationAndBuzzes) {
    bar->Fill(0.5f);
    host->StartRoutine(bar->AnimateFillRoutine(0.5f));
    // 27 of the 30 frames have passed here, and 33 after the next run.
    RunSeconds(0.45f);
    EXPECT_TRUE(Buzzing());
    RunSeconds(0.1f);
    EXPECT_FALSE(Buzzing());
    EXPECT_GT(trace.Events("haptic").size(), 2u) << "the buzz pulses while it waits";
}

TEST_F(ProgressBarTest, AnimateFillStartsTheDefaultEasedFillWithoutHaptics) {
    bar->AnimateFill(1.0f);
    EXPECT_FALSE(Buzzing());
    Frame(15);
    // Halfway through, the ease-out curve gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(bar->GetCurrentFill(), eng::EaseValue(eng::Ease::OutQuad, 0.5f), 1e-4f);
    Frame(16);
    EXPECT_EQ(bar->GetCurrentFill(), 1.0f);
}

TEST_F(ProgressBarTest, SettingTheBarStopsARunningFill) {
    bar->AnimateFill(1.0f);
    Frame(5);
    bar->Fill(0.1f);
    // Outlasts the 25 frames the fill had left; had it kept running, the bar would end at 1.
    RunSeconds(1.0f);
    EXPECT_EQ(bar->GetCurrentFill(), 0.1f);
}

TEST_F(ProgressBarTest, ABarWhoseRoutineIsStoppedStopsBuzzing) {
    host->StartRoutine(bar->AnimateFillRoutine(1.0f));
    Frame(5);
    EXPECT_TRUE(Buzzing());
    host->StopAllRoutines();
    // No frame runs after the stop, so stopping the routine must itself end the buzz.
    EXPECT_FALSE(Buzzing());
}

}  // namespace
}  // namespace dye::testing
