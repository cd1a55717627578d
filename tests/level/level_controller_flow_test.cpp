/*
 * Drives a LevelController through whole levels frame by frame and checks which phases are
 * skipped, entered, exited and reset, and what is stored between levels. Build lays out the
 * phases, Run advances the scene, and a phase's Finish asks the controller to move on. Results are
 * read from two records, the journal written by the phases and the trace of events such as
 * level_setup and phase_enter. Both accumulate, so tests clear the journal or compare counts when
 * only a later stretch matters. Stored progress must be in place before the first Run, whose
 * set-up reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/level/level_test_scene.h"

namespace dye::testing {
namespace {

using LevelFlowTest = LevelTestScene;

TEST_F(LevelFlowTest, FirstRunEntersTheFirstPhaseThatDoesNotSkipWithoutAJump) {
    Build({"DayStartPhase", "CustomerPhase", "FoldPhase", "PaintPhase"});
    Phase("DayStartPhase").SkipAlways = true;
    // Skipping still has to leave the level playable, so the skipped phases' callbacks load the
    // shirt and the customer that the later phases work with.
    Phase("DayStartPhase").WhenSkipped = [&] { controller->LoadNewTShirtModel(*controller->CurrentLevel->Model); };
    Phase("CustomerPhase").SkipAlways = true;
    Phase("CustomerPhase").WhenSkipped = [&] { controller->LoadNewGirlModel(); };

    Run();
    EXPECT_EQ(LastLevelSetup()["level"], 0);
    EXPECT_EQ(LastLevelSetup()["vip"], false);
    EXPECT_EQ(LastLevelSetup()["restart"], false);
    EXPECT_EQ(controller->GetCurrentPhase(), &Phase("FoldPhase")) << "the set-up call itself makes the first phase current";
    EXPECT_EQ(trace.Field("phase_skip", "phase"), (std::vector<std::string>{"DayStartPhase", "CustomerPhase"}));
    EXPECT_EQ(LiveChildrenWith<GirlController>(girlHolder), 1) << "the customer comes from the customer phase's skip";
    EXPECT_EQ(LiveChildrenWith<TShirtController>(shirtHolder), 1);
    EXPECT_FALSE(Phase("DayStartPhase").GetObject().ActiveSelf());
    EXPECT_FALSE(Journaled("enable:DayStartPhase"));

    // The peak height is sampled after every frame, because a jump starts and ends at the same
    // height and would not show in the final position.
    float highest = HolderY();
    ASSERT_TRUE(RunUntil([&] {
        highest = std::max(highest, HolderY());
        return Phase("FoldPhase").HasEnteredPhase;
    }));
    EXPECT_FLOAT_EQ(highest, kHolderY) << "the first phase of a level comes in without a jump";
    EXPECT_FLOAT_EQ(Phase("FoldPhase").XAtEnter, 0.0f);
    EXPECT_EQ(trace.Field("phase_enter", "phase"), (std::vector<std::string>{"FoldPhase"}));
}

// The three groups hold 3 + 2 + 4 = 9 levels, so usable stored values run from -1 (nothing
// completed) to 8. Play starts at the stored value plus one: 3 gives 4, and 8 wraps to 0. Values
// outside the range start at 0, including the largest int, where adding one first would overflow.
TEST_F(LevelFlowTest, StartsAfterTheStoredLevel) {
    struct {
        int stored, expected;
    } const cases[] = {{-1, 0}, {3, 4}, {8, 0}, {-7, 0}, {9, 0}, {std::numeric_limits<int>::max(), 0},
                       {std::numeric_limits<int>::min(), 0}};
    MakeSeries({3, 2, 4});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case gets its own scene, trace and store, since the starting level is chosen only
        // at a controller's first set-up. The series, sdk, popup and journal are shared with the
        // fixture.
        eng::Scene local;
        TraceRecorder localTrace(local);
        InMemoryLevelProgressStore stored(c.stored);
        eng::LogCapture log;
        LevelController* localController = nullptr;
        {
            eng::Scene::BuildScope scope(local);
            eng::Object* camera = local.CreateObject("Main Camera");
            camera->SetTag(eng::Camera::kMainCameraTag);
            camera->AddComponent<eng::Camera>();
            camera->AddComponent<MainCameraZoomable>();
            eng::Object* root = local.CreateObject("Level");
            localController = root->AddComponent<LevelController>();
            localController->LevelSeries = &series;
            localController->TShirtHolder = local.CreateObject("TShirtHolder", root);
            localController->GirlHolder = local.CreateObject("GirlHolder", root);
            localController->ProgressStore = &stored;
            localController->Sdk = &sdk;
            localController->ConfirmationPopup = &popup;
            auto* fold = local.CreateObject("Fold", root)->AddComponent<JournalPhase>("FoldPhase", journal);
            fold->GetObject().AddComponent<Zoomable>();
            localController->Phases.push_back(fold);
        }
        local.RunFrame(kStep);
        EXPECT_EQ(localController->GetCurrentGlobalLevelIndex(), c.expected);
        EXPECT_EQ(localTrace.Events("level_setup").back()["level"], c.expected);
        // An unusable value is overwritten with -1 in the store, whereas 8 is kept even though it
        // also starts at level 0.
        const bool outside = c.stored < -1 || c.stored > 8;
        EXPECT_EQ(stored.ReadLastCompletedLevelLevelIndex(), outside ? -1 : c.stored) << "only an unusable value is rejected";
    }
}

TEST_F(LevelFlowTest, AfterTheLastPhaseTheLevelIsStoredAndTheNextFollows) {
    Build({"FoldPhase", "PaintPhase"});
    // Assigning into the existing store keeps its address, so a controller already pointing at it
    // sees the new value. With 7 completed, play begins at level 8, the last one.
    progress = InMemoryLevelProgressStore(7);
    Run();
    ASSERT_EQ(controller->GetCurrentGlobalLevelIndex(), 8);
    eng::LogCapture log;
    EnterPhase("FoldPhase");
    Phase("FoldPhase").Finish();
    EnterPhase("PaintPhase");
    Phase("PaintPhase").Finish();
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Info, "Reached the end, gonna start next level"));
    EXPECT_EQ(progress.ReadLastCompletedLevelLevelIndex(), 8);
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 0) << "play never ends";
    EXPECT_EQ(controller->GetCurrentPhase(), &Phase("FoldPhase"));
    EXPECT_FALSE(Phase("PaintPhase").HasEnteredPhase) << "every phase is reset by the new set-up";
}

// A skipped phase must not be activated even briefly, so the test looks at the journal as well as
// the final active state. Its mark still has to show as done, or the strip would suggest work left
// to do.
TEST_F(LevelFlowTest, ASkippedPhaseIsNeverEnabledAndIsMarkedDone) {
    Build({"FoldPhase", "TieRubberBandsPhase", "PaintPhase"});
    Phase("TieRubberBandsPhase").SkipAlways = true;
    Phase("TieRubberBandsPhase").ShowIndicator = true;
    Run();
    EnterPhase("FoldPhase");
    Phase("FoldPhase").Finish();
    EnterPhase("PaintPhase");
    EXPECT_FALSE(Journaled("enable:TieRubberBandsPhase"));
    EXPECT_FALSE(Journaled("enter:TieRubberBandsPhase"));
    EXPECT_FALSE(Phase("TieRubberBandsPhase").GetObject().ActiveSelf());
    EXPECT_EQ(trace.Field("phase_skip", "phase"), (std::vector<std::string>{"TieRubberBandsPhase"}));
    LevelPhaseIndicator* mark = strip->GetIndicator(&Phase("TieRubberBandsPhase"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(ShowsDone(*mark));
    EXPECT_FALSE(mark->IsHighlighted());
}

TEST_F(LevelFlowTest, RestartSkipsOnlyTheLeadingRunOfSkipWhenRestartPhases) {
    Build({"DayStartPhase", "CustomerPhase", "FoldPhase", "PaintPhase"});
    // PaintPhase carries the flag too, but it comes after FoldPhase, which does not. That
    // separates skipping a leading run from skipping every flagged phase.
    for (const char* name : {"DayStartPhase", "CustomerPhase", "PaintPhase"}) Phase(name).SkipWhenRestart = true;
    Run();
    EXPECT_EQ(controller->GetCurrentPhase(), &Phase("DayStartPhase")) << "without the restart flag nothing skips";
    EnterPhase("DayStartPhase");
    controller->LoadNewGirlModel();

    journal.clear();
    controller->RestartLevel();
    EXPECT_EQ(LastLevelSetup()["restart"], true);
    // No frame has run since RestartLevel, so the skips and the enabling of the first playable
    // phase happen inside the call itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"skip:DayStartPhase", "skip:CustomerPhase", "enable:FoldPhase"}));
    Run();
    EXPECT_EQ(LiveChildrenWith<GirlController>(girlHolder), 0) << "a restart removes every customer";

    EnterPhase("FoldPhase");
    Phase("FoldPhase").Finish();
    EnterPhase("PaintPhase");
    EXPECT_FALSE(Journaled("skip:PaintPhase")) << "a SkipWhenRestart phase after an entered one is entered";
}

// The counterpart of RestartLevel: the set-up is reported without the restart flag, so
// SkipWhenRestart has no effect and the day start phase becomes current again. The level stays at
// 2, one after the stored 1, and the customer survives.
TEST_F(LevelFlowTest, RestartOutOfGameplayKeepsTheCustomerAndRunsEveryPhase) {
    Build({"DayStartPhase", "FoldPhase"});
    Phase("DayStartPhase").SkipWhenRestart = true;
    progress = InMemoryLevelProgressStore(1);
    Run();
    EnterPhase("DayStartPhase");
    Phase("DayStartPhase").Finish();
    EnterPhase("FoldPhase");
    controller->LoadNewGirlModel();

    controller->RestartLevelOutOfGameplay();
    Run();
    EXPECT_EQ(LastLevelSetup()["level"], 2);
    EXPECT_EQ(LastLevelSetup()["restart"], false);
    EXPECT_EQ(controller->GetCurrentPhase(), &Phase("DayStartPhase"));
    EXPECT_EQ(LiveChildrenWith<GirlController>(girlHolder), 1);
    EXPECT_EQ(progress.SaveCount(), 0) << "restarting stores nothing";
}

class VipChoiceTest : public LevelTestScene, public ::testing::WithParamInterface<bool> {};

// Level 1 is followed by a VIP client. With a video ready, level 1 is played again as a VIP level
// and the index moves to 2 only after that; without one, play goes straight to 2. Progress reads 1
// in both cases, because the ordinary run already completed the level.
TEST_P(VipChoiceTest, AVipLevelFollowsOnlyWhenAVideoIsReady) {
    const bool videoReady = GetParam();
    MakeSeries({2, 2});
    LevelAt(1).VipClientAfterLevel = true;
    LevelAt(1).VipGirl = resolver.FindCustomer("stella");
    // The second list holds the phases of a VIP level. FoldPhase appears in both lists, so one
    // phase object has to be reset and entered again in the VIP run.
    Build({"FoldPhase", "SelfiePhase"}, {"VipCustomerPhase", "FoldPhase", "VipRewardsPhase"});
    progress = InMemoryLevelProgressStore(0);
    sdk.SetRewardAdReady(videoReady);
    Run();
    EnterPhase("FoldPhase");
    Phase("FoldPhase").Finish();
    EnterPhase("SelfiePhase");
    Phase("SelfiePhase").Finish();

    EXPECT_EQ(progress.ReadLastCompletedLevelLevelIndex(), 1) << "completed before any VIP level";
    if (!videoReady) {
        EXPECT_FALSE(controller->IsVip);
        EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 2);
        return;
    }
    EXPECT_TRUE(controller->IsVip);
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 1);
    EXPECT_EQ(controller->CurrentLevel, &LevelAt(1));
    EXPECT_EQ(LastLevelSetup()["vip"], true);
    EXPECT_EQ(controller->GetCurrentPhase(), &Phase("VipCustomerPhase"));
    // The customer is loaded by hand here. On a VIP level the model must be the level's VipGirl,
    // which the object's name confirms.
    controller->LoadNewGirlModel();
    ASSERT_TRUE(controller->GirlController);
    EXPECT_EQ(controller->GirlController->GetObject().Name(), "stella");

    EnterPhase("VipCustomerPhase");
    Phase("VipCustomerPhase").Finish();
    EnterPhase("FoldPhase");
    Phase("FoldPhase").Finish();
    EnterPhase("VipRewardsPhase");
    // Still 1 after most of the VIP run: playing the VIP level does not advance the stored
    // progress.
    EXPECT_EQ(progress.ReadLastCompletedLevelLevelIndex(), 1);
    Phase("VipRewardsPhase").Finish(false);
    EXPECT_FALSE(controller->IsVip);
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(VideoReady, VipChoiceTest, ::testing::Bool());

// The level still has its VIP flag, a video was made ready and the last phase finishes with true.
// Being in a VIP level already must outweigh all three, or the same level would repeat without
// end.
TEST_F(LevelFlowTest, AVipLevelIsNeverFollowedByAnotherEvenIfItsLastPhaseAsks) {
    MakeSeries({2});
    LevelAt(0).VipClientAfterLevel = true;
    LevelAt(0).VipGirl = resolver.FindCustomer("grace");
    Build({"FoldPhase"}, {"VipRewardsPhase"});
    sdk.SetRewardAdReady(true);
    Run();
    EnterPhase("FoldPhase");
    Phase("FoldPhase").Finish();
    ASSERT_TRUE(controller->IsVip);
    EnterPhase("VipRewardsPhase");
    Phase("VipRewardsPhase").Finish(true);
    EXPECT_FALSE(controller->IsVip);
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 1);
}

// Positions tell the story: 0 is on screen, kDistance is where the entering phase waits and
// -kDistance is where the leaving one ends up. The order is exit, then both moves together with
// the shirt's jump, then entry.
TEST_F(LevelFlowTest, PhaseChangeExitsThenMovesSideBySideThenEnters) {
    Build({"FoldPhase", "PaintPhase"});
    Run();
    EnterPhase("FoldPhase");
    // The landing wobble is triggered on the shirt's animator, so a shirt must be loaded before
    // the change begins.
    controller->LoadNewTShirtModel(*controller->CurrentLevel->Model);
    JournalPhase& fold = Phase("FoldPhase");
    JournalPhase& paint = Phase("PaintPhase");
    fold.ExitFrames = 3;

    journal.clear();
    fold.Finish();
    EXPECT_EQ(controller->GetCurrentPhase(), &fold) << "the leaving phase is current while it exits";
    // The condition doubles as a check on every frame: until the exit has finished, nothing may
    // move and the next phase must stay inactive.
    ASSERT_TRUE(RunUntil([&] {
        if (!Journaled("exited:FoldPhase")) {
            EXPECT_FLOAT_EQ(fold.X(), 0.0f);
            EXPECT_FLOAT_EQ(paint.X(), kDistance);
            EXPECT_FALSE(paint.GetObject().ActiveSelf());
            EXPECT_FLOAT_EQ(HolderY(), kHolderY);
        }
        return Journaled("exited:FoldPhase");
    }));
    EXPECT_EQ(trace.Field("phase_exit", "phase"), (std::vector<std::string>{"FoldPhase"}));
    EXPECT_EQ(controller->GetCurrentPhase(), &paint);
    EXPECT_TRUE(paint.GetObject().ActiveSelf());

    // Two frames into the moves both phases must be strictly between their end points, which shows
    // that they travel at the same time and not one after the other.
    Run(2);
    EXPECT_LT(fold.X(), 0.0f);
    EXPECT_GT(fold.X(), -kDistance);
    EXPECT_LT(paint.X(), kDistance);
    EXPECT_GT(paint.X(), 0.0f);
    EXPECT_GT(HolderY(), kHolderY) << "the shirt jumps while the phases move";
    EXPECT_FALSE(Journaled("enter:PaintPhase"));

    ASSERT_TRUE(RunUntil([&] { return Journaled("enter:PaintPhase"); }));
    EXPECT_FLOAT_EQ(paint.XAtEnter, 0.0f);
    EXPECT_FLOAT_EQ(fold.X(), -kDistance);
    EXPECT_FALSE(fold.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(HolderY(), kHolderY);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 1.0f) << "the camera is at the entering phase's view";
    EXPECT_FALSE(paint.HasEnteredPhase) << "set only when OnEnter has finished";

    EnterPhase("PaintPhase");
    EXPECT_EQ(controller->TShirtController->TShirtAnimator->TriggerCount("Wobble"), 1);
    EXPECT_EQ(trace.Field("sound", "clip"), (std::vector<std::string>{"landing"}));
    EXPECT_EQ(trace.Field("haptic", "type"), (std::vector<std::string>{"LightImpact"}));
}

TEST_F(LevelFlowTest, APhaseWhoseObjectIsGoneIsPassedOverAndNeverEntered) {
    Build({"FoldPhase", "PaintPhase", "WashPhase"});
    Run();
    EnterPhase("FoldPhase");
    // The object is destroyed before FoldPhase finishes, and the frame that follows lets the
    // removal take effect. The controller then has to look past the dead entry and go on to
    // WashPhase.
    scene.Destroy(&Phase("PaintPhase").GetObject());
    Run();
    Phase("FoldPhase").Finish();
    ASSERT_TRUE(RunUntil([&] { return Journaled("enter:WashPhase"); }));
    EXPECT_EQ(trace.Field("phase_enter", "phase"), (std::vector<std::string>{"FoldPhase", "WashPhase"}));

}

TEST_F(LevelFlowTest, APhaseGoneWhileTheLeavingOneExitsIsNotEntered) {
    Build({"FoldPhase", "PaintPhase"});
    Run();
    EnterPhase("FoldPhase");
    Phase("FoldPhase").ExitFrames = 3;
    Phase("FoldPhase").Finish();
    // Here the successor still exists when the change begins and disappears during the three exit
    // frames, so it has to be checked again after the wait.
    scene.Destroy(&Phase("PaintPhase").GetObject());
    ASSERT_TRUE(RunUntil([&] { return Journaled("exited:FoldPhase"); }));
    // Enough extra frames for an entry that was wrongly still pending to appear in the trace.
    Run(30);
    EXPECT_EQ(trace.Field("phase_enter", "phase"), (std::vector<std::string>{"FoldPhase"}));
}

// Instant applies to the movement only. With three frames each for exit and entry, a change that
// skipped either wait would be caught by the journal or by HasEnteredPhase.
TEST_F(LevelFlowTest, AnInstantTransitionHasNoMovesAndNoJumpButStillWaitsForExitAndEntry) {
    Build({"FoldPhase", "PaintPhase"});
    Run();
    EnterPhase("FoldPhase");
    JournalPhase& fold = Phase("FoldPhase");
    JournalPhase& paint = Phase("PaintPhase");
    paint.InstantEnterTransition = true;
    fold.ExitFrames = 3;
    paint.EnterFrames = 3;

    fold.Finish();
    float highest = HolderY();
    ASSERT_TRUE(RunUntil([&] {
        highest = std::max(highest, HolderY());
        return Journaled("exited:FoldPhase");
    }));
    EXPECT_FALSE(Journaled("enter:PaintPhase"));
    Run();  // the zero-length moves completed in the tween update of the exit's last frame
    EXPECT_TRUE(Journaled("enter:PaintPhase"));
    EXPECT_FLOAT_EQ(paint.XAtEnter, 0.0f);
    EXPECT_FLOAT_EQ(fold.X(), -kDistance);
    // The phase is already in its final position, but its entry is still running, so the flag must
    // not be set yet.
    EXPECT_FALSE(paint.HasEnteredPhase);
    ASSERT_TRUE(RunUntil([&] {
        highest = std::max(highest, HolderY());
        return paint.HasEnteredPhase;
    }));
    EXPECT_TRUE(Journaled("entered:PaintPhase"));
    EXPECT_FLOAT_EQ(highest, kHolderY);
}

// A wobble belongs to the landing, so suppressing the jump suppresses it as well: DontJump alone
// gives neither. DontWobble alone keeps the jump and drops the wobble along with its sound and
// haptic.
TEST_F(LevelFlowTest, JumpAndWobbleFlags) {
    struct {
        bool dontJump, dontWobble, jumps, wobbles;
    } const cases[] = {{false, false, true, true}, {true, false, false, false}, {false, true, true, false}, {true, true, false, false}};
    Build({"FoldPhase", "PaintPhase"});
    Run();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "DontJump " << c.dontJump << ", DontWobble " << c.dontWobble);
        EnterPhase("FoldPhase");
        // A new shirt in each round starts its trigger count from zero, so the wobble is compared
        // with 1 or 0. Sounds and haptics pile up in the trace and are compared with the counts
        // taken before the change.
        controller->LoadNewTShirtModel(*controller->CurrentLevel->Model);
        Phase("PaintPhase").DontJump = c.dontJump;
        Phase("PaintPhase").DontWobble = c.dontWobble;
        const std::size_t sounds = trace.Events("sound").size();
        const std::size_t haptics = trace.Events("haptic").size();
        Phase("FoldPhase").Finish();
        float highest = HolderY();
        ASSERT_TRUE(RunUntil([&] {
            highest = std::max(highest, HolderY());
            return Phase("PaintPhase").HasEnteredPhase;
        }));
        EXPECT_EQ(highest > kHolderY, c.jumps);
        if (c.jumps) {
            // The peak is read once per frame and may fall just beside the true top of the jump,
            // hence the tolerance.
            EXPECT_NEAR(highest, kJumpY, 0.01f);
        }
        EXPECT_FLOAT_EQ(HolderY(), kHolderY);
        EXPECT_EQ(controller->TShirtController->TShirtAnimator->TriggerCount("Wobble"), c.wobbles ? 1 : 0);
        EXPECT_EQ(trace.Events("sound").size(), sounds + (c.wobbles ? 1 : 0));
        EXPECT_EQ(trace.Events("haptic").size(), haptics + (c.wobbles ? 1 : 0));
        Phase("PaintPhase").Finish();  // on to the next level
    }
}

// The sound must be in the trace by the frame in which the exit finishes, when the moves begin. At
// that point it is the only one, since the landing sound comes after the jump.
TEST_F(LevelFlowTest, AnEnterSoundPlaysWhenTheMovesStart) {
    Build({"FoldPhase", "PaintPhase"});
    auto* whoosh = scene.CreateObject("Whoosh")->AddComponent<SoundPlay>();
    whoosh->SoundData.Clip = feedback.Clip("whoosh");
    Phase("PaintPhase").EnterSound = whoosh;
    Run();
    EnterPhase("FoldPhase");
    Phase("FoldPhase").Finish();
    ASSERT_TRUE(RunUntil([&] { return Journaled("exited:FoldPhase"); }));
    EXPECT_EQ(trace.Field("sound", "clip"), (std::vector<std::string>{"whoosh"}));
}

// Interrupts a change at two points, first during the exit and then during the moves. After the
// new set-up, leftovers of the old change must not exit, enter, move a phase or hold the shirt in
// the air.
TEST_F(LevelFlowTest, ANewSetUpCancelsAPhaseChangeStillRunning) {
    Build({"FoldPhase", "PaintPhase"});
    Run();
    for (bool duringExit : {true, false}) {
        SCOPED_TRACE(duringExit ? "during the exit" : "during the moves");
        EnterPhase("FoldPhase");
        Phase("FoldPhase").ExitFrames = 4;
        journal.clear();
        // The trace is not cleared between rounds, so the exit count is compared with its value at
        // the start of the round.
        const std::size_t exits = trace.Events("phase_exit").size();
        Phase("FoldPhase").Finish();
        if (duringExit) {
            Run(2);
        } else {
            ASSERT_TRUE(RunUntil([&] { return Journaled("exited:FoldPhase"); }));
            Run(3);
            // These confirm that the interruption really falls in the middle of the moves and the
            // jump; otherwise the checks below would pass without testing anything.
            ASSERT_GT(Phase("PaintPhase").X(), 0.0f);
            ASSERT_LT(Phase("PaintPhase").X(), kDistance);
            ASSERT_GT(HolderY(), kHolderY);
        }

        controller->RestartLevelOutOfGameplay();
        EXPECT_EQ(controller->GetCurrentPhase(), &Phase("FoldPhase"));
        EnterPhase("FoldPhase");
        // Runs well beyond the old change's remaining time, so a wait or move left alive would
        // have shown itself by now.
        Run(20);
        // An exit cut short never reports its end, while in the second round it had already ended
        // before the restart. The phase_exit count below follows the same split, rising by 0 or 1.
        EXPECT_EQ(Journaled("exited:FoldPhase"), !duringExit) << "a cut exit does not run on";
        EXPECT_EQ(trace.Events("phase_exit").size(), exits + (duringExit ? 0 : 1));
        EXPECT_FALSE(Journaled("enter:PaintPhase"));
        EXPECT_FLOAT_EQ(Phase("PaintPhase").X(), kDistance) << "the old move does not carry the parked phase";
        EXPECT_FALSE(Phase("PaintPhase").GetObject().ActiveSelf());
        EXPECT_FLOAT_EQ(Phase("FoldPhase").X(), 0.0f);
        EXPECT_FLOAT_EQ(HolderY(), kHolderY) << "a shirt caught mid-jump lands";
        EXPECT_EQ(controller->GetCurrentPhase(), &Phase("FoldPhase"));
    }
}

// The phase finishes from inside its own entry, so the next level's set-up resets it while the old
// change is still in progress. If that change then carried on, it would mark a freshly reset phase
// as entered.
TEST_F(LevelFlowTest, ALastPhaseEndingFromItsOwnEntryStartsTheNextLevelCleanly) {
    Build({"FoldPhase", "PaintPhase"});
    Run();
    EnterPhase("FoldPhase");
    JournalPhase& paint = Phase("PaintPhase");
    paint.EnterFrames = 0;
    paint.WhenEntering = [&] {
        paint.WhenEntering = nullptr;
        paint.Finish();
    };
    Phase("FoldPhase").Finish();
    // The first set-up came from the opening Run, so a count of 2 means the next level has been
    // set up.
    ASSERT_TRUE(RunUntil([&] { return LevelSetupCount() == 2; }));
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 1);
    EXPECT_FALSE(paint.HasEnteredPhase) << "the cancelled change must not mark the reset phase entered";
    EnterPhase("FoldPhase");
    EXPECT_FALSE(paint.HasEnteredPhase);
}

// Entry and exit may overlap. The customer's entry takes six frames, and Finish is called as soon
// as it starts, so the exit completes first. The entry is not cancelled, unlike when a new set-up
// interrupts a change.
TEST_F(LevelFlowTest, APhaseAskingForItsSuccessorDuringItsEntryStillFinishesEntering) {
    Build({"CustomerPhase", "FoldPhase"});
    Run();
    JournalPhase& customer = Phase("CustomerPhase");
    customer.EnterFrames = 6;
    ASSERT_TRUE(RunUntil([&] { return Journaled("enter:CustomerPhase"); }));
    customer.Finish();
    ASSERT_TRUE(RunUntil([&] { return Journaled("exited:CustomerPhase"); }));
    EXPECT_FALSE(Journaled("entered:CustomerPhase"));
    EnterPhase("FoldPhase");
    EXPECT_TRUE(Journaled("entered:CustomerPhase"));
    EXPECT_TRUE(customer.HasEnteredPhase) << "the unfinished entry runs on and sets the flag when it ends";
}

// When every phase skips, each level leads directly to the next, and because the levels wrap
// around this would never end. The controller must give up with an error and leave no current
// phase.
TEST_F(LevelFlowTest, ALevelWhosePhasesAllSkipGoesStraightOnAndAnEndlessChainStops) {
    Build({"DayStartPhase", "FoldPhase"});
    Phase("DayStartPhase").SkipAlways = true;
    Phase("FoldPhase").SkipAlways = true;
    eng::LogCapture log;
    Run();
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "no phase of the levels before it could be entered"));
    EXPECT_EQ(controller->GetCurrentPhase(), nullptr);
    // Further frames must not start the chain again.
    Run(3);
    EXPECT_EQ(controller->GetCurrentPhase(), nullptr);
}

}  // namespace
}  // namespace dye::testing
