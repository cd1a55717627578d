/*
 * Checks when the tutorial shows its hints: at once on the first entry to a phase, after a delay
 * and a fade on later ones. What makes an entry a later one is a mark kept in the preferences
 * under the phase's name, so the tests steer the path by showing a hint twice, or by setting or
 * deleting that key. Hints are judged by two separate signs, whether the object is active and the
 * alpha of the group they share.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "game/ui/level_ui_templates.h"
#include "game/ui/tutorial.h"
#include "game/ui/zoomable.h"
#include "tests/support/placeholder_phase.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

class TutorialTest : public WidgetTest {
protected:
    TutorialTest() {
        tutorial = scene.Instantiate(LevelUiTemplates::MakeTutorial());
        tutorial->Preferences = &feedback.Preferences();
        // Fixed here so the waits below can be worked out: a later hint starts to fade at 2.0 s
        // and is fully visible at 2.5 s.
        tutorial->TutorialDelay = 2.0f;
        tutorial->TutorialFadeTime = 0.5f;
        // Records the key of each reported change, which lets a test tell one write of the mark
        // from two.
        feedback.Preferences().SetChangeListener([this](std::string_view key) { writes.emplace_back(key); });
        fold = MakePhase("FoldPhase");
        wash = MakePhase("WashPhase");
        Frame();
    }

    PlaceholderPhase* MakePhase(const std::string& name) {
        eng::Scene::BuildScope scope(scene);
        eng::Object* object = scene.CreateObject(name);
        object->AddComponent<Zoomable>();
        return object->AddComponent<PlaceholderPhase>(name);
    }

    // Looks at the active state alone, so a hint that has just begun to fade in at low alpha
    // counts as shown.
    bool Shown(const eng::Animator& hint) const { return hint.GetObject().ActiveInHierarchy(); }
    float Alpha() const { return tutorial->HintGroup->Alpha; }

    Tutorial* tutorial = nullptr;
    PlaceholderPhase* fold = nullptr;
    PlaceholderPhase* wash = nullptr;
    std::vector<std::string> writes;
};

TEST_F(TutorialTest, AllHintsStartHidden) {
    for (const auto* hint : {&tutorial->FoldAnimator, &tutorial->RubberBandsAnimator, &tutorial->SwipeDownAnimator,
                             &tutorial->SwipeUpAnimator}) {
        EXPECT_FALSE(Shown(**hint));
    }
    // Hidden hints are inactive, not transparent; the group stays opaque, ready for a hint that
    // appears at once.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(TutorialTest, TheFirstEntryShowsTheHintAtOnceAndMarksThePhase) {
    tutorial->ShowFold(*fold);
    EXPECT_TRUE(Shown(*tutorial->FoldAnimator)) << "visible in the same frame";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(feedback.Preferences().GetInt("FoldPhase"), 1);
    EXPECT_FALSE(feedback.Preferences().HasKey("WashPhase"));
    Frame();
    EXPECT_TRUE(tutorial->FoldAnimator->IsInState("Play"));
}

TEST_F(TutorialTest, LaterEntriesWaitTheDelayThenFadeIn) {
    tutorial->ShowFold(*fold);
    // The first show leaves the mark and the hide clears the screen, so the next show takes the
    // delayed path.
    tutorial->HideFold();
    tutorial->ShowFold(*fold);
    EXPECT_FALSE(Shown(*tutorial->FoldAnimator));
    RunSeconds(tutorial->TutorialDelay - 0.1f);
    EXPECT_FALSE(Shown(*tutorial->FoldAnimator)) << "nothing during the delay";
    // The waits add up to 1.9 + 0.1 + 0.25 = 2.25 s, the middle of the fade. The wide alpha bounds
    // leave room for frame rounding and the curve of the fade.
    RunSeconds(0.1f + tutorial->TutorialFadeTime * 0.5f);
    EXPECT_TRUE(Shown(*tutorial->FoldAnimator));
    EXPECT_GT(Alpha(), 0.05f);
    EXPECT_LT(Alpha(), 0.95f) << "fading in";
    RunSeconds(tutorial->TutorialFadeTime);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(writes, std::vector<std::string>{"FoldPhase"}) << "the mark is written once";
}

TEST_F(TutorialTest, TheMarkSurvivesARestart) {
    // Set directly, as a mark saved by an earlier run would be found; this tutorial object has
    // shown nothing yet.
    feedback.Preferences().SetInt("WashPhase", 1);
    tutorial->ShowSwipeDownTutorial(*wash);
    EXPECT_FALSE(Shown(*tutorial->SwipeDownAnimator));
    RunSeconds(tutorial->TutorialDelay + tutorial->TutorialFadeTime + 0.1f);
    EXPECT_TRUE(Shown(*tutorial->SwipeDownAnimator));
}

TEST_F(TutorialTest, AHideWithinTheDelayCancelsAnyPendingFade) {
    tutorial->ShowFold(*fold);
    tutorial->HideFold();
    tutorial->ShowFold(*fold);
    // Half of the 2 s delay, so the hide arrives while the hint is still pending.
    RunSeconds(1.0f);
    // Another hint's hide cancels it too.
    tutorial->HideSwipeUpTutorial();
    // This brings the total to 3.5 s, a second past the point where an uncancelled fade would have
    // ended.
    RunSeconds(tutorial->TutorialDelay + tutorial->TutorialFadeTime);
    EXPECT_FALSE(Shown(*tutorial->FoldAnimator));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(TutorialTest, AHideDuringTheFadeLeavesFullOpacityForTheNextHint) {
    tutorial->ShowFold(*fold);
    tutorial->HideFold();
    tutorial->ShowFold(*fold);
    RunSeconds(tutorial->TutorialDelay + tutorial->TutorialFadeTime * 0.3f);
    ASSERT_LT(Alpha(), 0.9f);
    tutorial->HideFold();
    // The wash phase has no mark, so this hint takes the immediate path and must be opaque
    // although the fold hint was cut off at partial alpha.
    tutorial->ShowRubberBands(*wash);
    // Several frames run so that a fade still alive would have the chance to change the alpha.
    Frame(5);
    EXPECT_TRUE(Shown(*tutorial->RubberBandsAnimator));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the cancelled fade no longer moves the group";
}

TEST_F(TutorialTest, AReshownHintStartsItsAnimationFromTheTop) {
    tutorial->ShowRubberBands(*fold);
    RunSeconds(0.5f);
    const float played = tutorial->RubberBandsAnimator->NormalizedTime();
    ASSERT_GT(played, 0.2f);
    tutorial->HideRubberBands();
    // Without the mark the second show is immediate again; with it, the hint would still be
    // waiting out its delay after one frame.
    feedback.Preferences().DeleteKey("FoldPhase");
    tutorial->ShowRubberBands(*fold);
    Frame();
    EXPECT_LT(tutorial->RubberBandsAnimator->NormalizedTime(), played);
}

// The hand lies over the cloth the player works on: the touch it asks for must reach the game,
// and the phase hides the hint when it comes.
TEST_F(TutorialTest, TouchesGoThroughAHintThatThePhaseThenHides) {
    int clicks = 0;
    eng::Button* cloth = MakeGameButton("Cloth", {1080.0f, 1920.0f}, {0.0f, 0.0f}, clicks);
    cloth->OnClick.AddListener([this] { tutorial->HideRubberBands(); });
    tutorial->ShowRubberBands(*fold);
    Frame();
    // The point is taken from a child of the hint itself, so the tap surely falls on the hint's
    // drawing and has to pass through it.
    const glm::vec2 fingertip = ScreenCentre(*tutorial->RubberBandsAnimator->GetObject().FindChild("Ring"));
    Tap(fingertip);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Shown(*tutorial->RubberBandsAnimator));
}

}  // namespace
}  // namespace dye::testing
