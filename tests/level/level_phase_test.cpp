/*
 * Checks the behaviour of the phases themselves: the skip rule, the slide into and out of view,
 * the strip of progress marks, and placeholder phases that end on a tap. Phases are named in
 * Build, started by Run and reached with EnterPhase, and Finish hands over to the next one. Moves
 * are routines that advance with the scene's frames, so the tests run frames until a flag set
 * after the move turns true.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "tests/level/level_test_scene.h"
#include "tests/support/placeholder_phase.h"

namespace dye::testing {
namespace {

using LevelPhaseTest = LevelTestScene;

TEST_F(LevelPhaseTest, BaseSkipRuleNeedsBothTheRestartAndTheFlag) {
    Build({"FoldPhase"});
    JournalPhase& phase = Phase("FoldPhase");
    // All four combinations are listed, and just the last one skips. Neither a restart nor the
    // flag is enough alone.
    struct {
        bool flag, restart, skips;
    } const cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        phase.SkipWhenRestart = c.flag;
        EXPECT_EQ(phase.ShouldSkip(c.restart), c.skips) << c.flag << c.restart;
    }
}

TEST_F(LevelPhaseTest, ResetParksAndTheMovesSlideAlongXOnly) {
    Build({"FoldPhase"});
    JournalPhase& phase = Phase("FoldPhase");
    Run();
    EnterPhase("FoldPhase");
    // Taken as a baseline, so the check below counts this test's own Reset and not those made
    // while the level was set up.
    const int resets = phase.ResetCount;

    // Reset writes x alone: y stays 1 and z stays 2. It also clears HasEnteredPhase, so the phase
    // can be entered afresh.
    phase.Reset(5.0f);
    EXPECT_EQ(phase.GetTransform().Position(), glm::vec3(5.0f, 1.0f, 2.0f));
    EXPECT_FALSE(phase.HasEnteredPhase);
    EXPECT_EQ(phase.ResetCount, resets + 1);

    bool done = false;
    // Wraps a move so that its end can be seen from outside. The coroutine reaches done through
    // the lambda's captures, so both the lambda and done must live until the routine finishes;
    // waiting for done guarantees that here.
    auto move = [&](eng::Routine routine) -> eng::Routine {
        co_await routine;
        done = true;
    };
    // Puts the camera somewhere clearly wrong, so ending at the phase's view proves that
    // MoveToFocus moved it.
    camera->GetTransform().SetPosition({9.0f, 9.0f, 9.0f});
    controller->StartRoutine(move(phase.MoveToFocus(0.3f)));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(phase.GetTransform().Position(), glm::vec3(0.0f, 1.0f, 2.0f));
    EXPECT_NEAR(camera->GetTransform().Position().x, 0.0f, 1e-5f) << "the camera moved to the phase's view with it";
    EXPECT_NEAR(camera->GetTransform().Position().y, 3.0f, 1e-5f);

    done = false;
    // The distance is positive but the phase ends at -5: it leaves on the side opposite to where
    // Reset parks it.
    controller->StartRoutine(move(phase.MoveOutOfFocus(0.3f, 5.0f)));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(phase.GetTransform().Position(), glm::vec3(-5.0f, 1.0f, 2.0f));
}

TEST_F(LevelPhaseTest, ZeroLengthMovesFinishAfterTheNextTweenUpdate) {
    Build({"FoldPhase"});
    JournalPhase& phase = Phase("FoldPhase");
    Run();
    EnterPhase("FoldPhase");
    for (bool focus : {true, false}) {
        SCOPED_TRACE(focus ? "MoveToFocus" : "MoveOutOfFocus");
        // Both rounds start from x = 5, so the second one travels from 5 to -5 and does not pass
        // merely because the phase was already there.
        phase.Reset(5.0f);
        bool done = false;
        auto move = [&](eng::Routine routine) -> eng::Routine {
            co_await routine;
            done = true;
        };
        controller->StartRoutine(move(focus ? phase.MoveToFocus(0.0f) : phase.MoveOutOfFocus(0.0f, 5.0f)));
        EXPECT_FALSE(done) << "not within the same call";
        EXPECT_FLOAT_EQ(phase.X(), 5.0f);
        // The first frame brings the phase to its end position. The waiting routine is given one
        // more frame before done is checked.
        Run();
        EXPECT_FLOAT_EQ(phase.X(), focus ? 0.0f : -5.0f);
        Run();
        EXPECT_TRUE(done);
    }
}

TEST_F(LevelPhaseTest, TheStripMarksTheCraftingPhasesAndFollowsTheEnteringOne) {
    Build({"CustomerPhase", "FoldPhase", "TieRubberBandsPhase", "PaintPhase", "SelfiePhase"});
    for (const char* name : {"FoldPhase", "TieRubberBandsPhase", "PaintPhase"}) Phase(name).ShowIndicator = true;
    // The phase is skipped but still gets its mark, so the strip holds three marks in phase order
    // with this one in the middle.
    Phase("TieRubberBandsPhase").SkipAlways = true;
    Run();

    ASSERT_EQ(stripHolder->Children().size(), 3u);
    EXPECT_EQ(strip->GetIndicator(&Phase("FoldPhase")), stripHolder->Children()[0]->GetComponent<LevelPhaseIndicator>());
    EXPECT_EQ(strip->GetIndicator(&Phase("PaintPhase")), stripHolder->Children()[2]->GetComponent<LevelPhaseIndicator>());
    // A phase without ShowIndicator has no mark, so callers of GetIndicator must expect null.
    EXPECT_EQ(strip->GetIndicator(&Phase("CustomerPhase")), nullptr);
    LevelPhaseIndicator* fold = strip->GetIndicator(&Phase("FoldPhase"));
    LevelPhaseIndicator* bands = strip->GetIndicator(&Phase("TieRubberBandsPhase"));
    LevelPhaseIndicator* paint = strip->GetIndicator(&Phase("PaintPhase"));

    EnterPhase("CustomerPhase");
    EXPECT_FALSE(stripHolder->ActiveSelf());
    Phase("CustomerPhase").Finish();
    EnterPhase("FoldPhase");
    EXPECT_TRUE(stripHolder->ActiveSelf());
    EXPECT_TRUE(fold->IsHighlighted());
    EXPECT_FALSE(paint->IsHighlighted());

    // The skipped phase's mark is checked before PaintPhase is entered: it has to show done as
    // soon as the phase before it finishes, without being highlighted.
    Phase("FoldPhase").Finish();
    EXPECT_TRUE(ShowsDone(*bands)) << "a skipped mark shows done at once";
    EXPECT_FALSE(bands->IsHighlighted());
    EnterPhase("PaintPhase");
    EXPECT_TRUE(ShowsDone(*fold));
    EXPECT_FALSE(fold->IsHighlighted());
    EXPECT_TRUE(paint->IsHighlighted());
    EXPECT_FALSE(ShowsDone(*paint));

    Phase("PaintPhase").Finish();
    EnterPhase("SelfiePhase");
    // The strip hides again in a phase without a mark, while the marks keep their state
    // underneath.
    EXPECT_FALSE(stripHolder->ActiveSelf());
    EXPECT_TRUE(ShowsDone(*paint));

    Phase("SelfiePhase").Finish();
    Run();
    ASSERT_EQ(stripHolder->Children().size(), 3u) << "the next level builds fresh marks";
    // Goes through the holder's children, because fold, bands and paint point at the previous
    // level's marks, which the new set-up has replaced.
    for (eng::Object* mark : stripHolder->Children()) {
        EXPECT_FALSE(ShowsDone(*mark->GetComponent<LevelPhaseIndicator>())) << "fresh marks are not done";
    }
    EXPECT_FALSE(stripHolder->ActiveSelf());
}

class PlaceholderPhaseTest : public LevelTestScene {
protected:
    // Press and release get a frame each, so the scene sees them as two separate changes and not
    // as one.
    void Tap(glm::vec2 position) {
        scene.GetInput().PointerDown(position);
        Run();
        scene.GetInput().PointerUp(position);
        Run();
    }
};

TEST_F(PlaceholderPhaseTest, EntersWaitsForATapOffTheUiAndMovesOn) {
    usePlaceholders = true;
    Build({"FoldPhase", "PaintPhase"});
    // The safe area starts at y = 100, which puts the point at y = 40 outside it. The point at y =
    // 300 is inside, and 180 units from the button's centre, well beyond the button's half size of
    // 50.
    scene.GetInput().SetSafeArea({0.0f, 100.0f, 540.0f, 760.0f});
    // A 100-unit button in the middle of the screen.
    scene.CreateObject("EventSystem")->AddComponent<eng::EventSystem>();
    eng::RectTransform* canvas = eng::RectTransform::Create(scene, "Canvas");
    canvas->GetObject().AddComponent<eng::Canvas>();
    eng::RectTransform* button = eng::RectTransform::Create(scene, "Button", &canvas->GetObject());
    button->GetObject().AddComponent<eng::UiImage>();
    const glm::vec2 inside{270.0f, 300.0f};
    const glm::vec2 outside{270.0f, 40.0f};
    const glm::vec2 overButton{270.0f, 480.0f};
    Run();

    // Sent before EnterPhase has waited for the phase to arrive. If this tap were remembered, the
    // phase would end without a new one.
    Tap(inside);
    EXPECT_TRUE(trace.Events("phase_exit").empty()) << "a tap while the phase is still entering is ignored";
    EnterPhase("FoldPhase");
    Tap(outside);
    EXPECT_TRUE(trace.Events("phase_exit").empty()) << "a tap off the safe area is ignored";
    Tap(overButton);
    EXPECT_TRUE(trace.Events("phase_exit").empty()) << "a tap on the UI is ignored";
    Tap(inside);
    EnterPhase("PaintPhase");
    EXPECT_EQ(trace.Field("phase_exit", "phase"), (std::vector<std::string>{"FoldPhase"}));

    Tap(inside);
    EXPECT_EQ(LevelSetupCount(), 2) << "the last placeholder ends the level";
    EnterPhase("FoldPhase");
    // The second time round needs its own tap, so Reset has to clear the tap that ended the phase
    // in the previous level.
    Tap(inside);
    EnterPhase("PaintPhase");
    EXPECT_EQ(trace.Field("phase_enter", "phase"),
              (std::vector<std::string>{"FoldPhase", "PaintPhase", "FoldPhase", "PaintPhase"}))
        << "a reset placeholder waits for its tap again";
}

}  // namespace
}  // namespace dye::testing
