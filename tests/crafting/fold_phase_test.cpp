/*
 * Drives the fold phase with simulated finger paths and checks the fold it leaves on the shirt.
 * The fixture builds the station, finds the phase and enters it, so a test body starts with a
 * shirt waiting to be rubbed. Rubs go in as pointer events in pixels, and expected folds come from
 * the path length in screen heights divided by the fold distance. Around that rule the tests cover
 * which presses count, how long sound and buzz last, the automatic finish at the trigger value, a
 * restart in the middle of it, and the collider bake on leaving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/phases/fold_phase.h"
#include "game/scene/fold_station.h"
#include "game/services/haptic_manager.h"
#include "tests/crafting/crafting_scene.h"

namespace crafting_test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Pointer positions of one rub, the first being where the finger goes down.
using Path = std::vector<glm::vec2>;

// Sums the straight pieces between neighbouring points, so a curve counts as its chords. A path
// with one point or none has length 0.
float Length(const Path& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

// The loop bound is inclusive, so the last point closes the last circle. Two loops give 48 chords
// of about 15.7 pixels, some 752 pixels in all, slightly less than the 754 of the true circles.
Path Circles(int loops) {
    constexpr int kSteps = 24;
    constexpr float kRadius = 60.0f;
    Path path;
    for (int i = 0; i <= loops * kSteps; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kSteps;
        path.push_back(kMiddle + kRadius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return path;
}

// Two loops of small circles; the other rubs are as long.
const float kRubPixels = Length(Circles(2));

Path OneStroke() {
    Path path;
    // The 48 equal steps match the number of chords in two circles, so this rub differs from the
    // circles in shape but not in length or in the number of moves. It climbs from y = 120 to
    // about 872.
    for (int i = 0; i <= 48; ++i) path.push_back({100.0f, 120.0f + kRubPixels * static_cast<float>(i) / 48.0f});
    return path;
}

Path BackAndForth() {
    constexpr float kStroke = 150.0f;
    Path path{{100.0f, 300.0f}};
    float left = kRubPixels;
    for (int i = 0; left > 0.0f; ++i) {
        // The last stroke is cut to what is left, which keeps the total equal to kRubPixels. With
        // about 751.8 pixels there are five full strokes of 150 and a sixth of about 1.8.
        const float step = std::min(kStroke, left);
        // Even strokes run right from x = 100 and odd ones run back from x = 250. A shortened odd
        // stroke therefore ends at 250 minus its length, here about 248.2, rather than near the
        // left edge.
        path.push_back({100.0f + (i % 2 == 0 ? step : kStroke - step), 300.0f});
        left -= step;
    }
    return path;
}

class FoldPhaseTest : public CraftingScene {
protected:
    // A failed assertion here keeps gtest from running the test body, so the tests can use fold
    // without checking it for null.
    void SetUp() override {
        Build([](const dye::WorkshopContext& context, eng::Object&) { return dye::FoldStation::Build(context); });
        fold = dynamic_cast<dye::FoldPhase*>(phase);
        ASSERT_NE(fold, nullptr);
        EnterPhaseUnderTest();
    }

    // With lift false the finger stays down after the last point, for tests that look at the phase
    // during a rub. Such a test sends its own Release if it needs one.
    void Rub(const Path& path, bool lift = true) {
        Press(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
        if (lift) Release(path.back());
    }

    float FoldValue() const { return Shirt().Fold->GetFold(); }
    bool ToolActive() const { return fold->FoldTool->GetObject().ActiveSelf(); }

    // Path lengths in screen heights.
    static float Heights(float pixels) { return pixels / kScreen.y; }

    dye::FoldPhase* fold = nullptr;
};

struct RubCase {
    const char* name;
    Path path;
};

class FoldRubTest : public FoldPhaseTest, public ::testing::WithParamInterface<RubCase> {};

// Three shapes of equal length must give the same fold, which rules out measuring the distance
// between the end points: the circles end where they began and would then fold nothing.
TEST_P(FoldRubTest, TheFoldFollowsThePathLengthWhateverItsShape) {
    const Path& path = GetParam().path;
    ASSERT_NEAR(Length(path), kRubPixels, 0.01f) << "every rub of the table is as long";
    // The rub has to stay below the trigger, since the automatic finish would otherwise carry the
    // fold on and the comparison with the path length would no longer hold.
    ASSERT_LT(Heights(kRubPixels) / dye::FoldStation::kFoldDistance, dye::FoldStation::kAutomoveTriggerPercent);
    Rub(path);
    EXPECT_NEAR(FoldValue(), Heights(kRubPixels) / dye::FoldStation::kFoldDistance, 1e-4f);
    EXPECT_FLOAT_EQ(fold->ProgressBar->GetCurrentFill(), FoldValue()) << "the bar shows the fold";
}

INSTANTIATE_TEST_SUITE_P(Rubs, FoldRubTest,
                         ::testing::Values(RubCase{"SmallCircles", Circles(2)}, RubCase{"OneStroke", OneStroke()},
                                           RubCase{"BackAndForth", BackAndForth()}),
                         [](const ::testing::TestParamInfo<RubCase>& info) { return std::string(info.param.name); });

TEST_F(FoldPhaseTest, PressingAgainContinuesTheFoldAndTheJumpBetweenPressesAddsNothing) {
    // Each rub is two moves of 150 pixels, so 300 pixels after the first and 600 after the second.
    // The gap from the end of one to the start of the other would show up as extra fold if it were
    // counted.
    const Path left{{100.0f, 200.0f}, {100.0f, 350.0f}, {100.0f, 500.0f}};
    const Path right{{440.0f, 650.0f}, {440.0f, 500.0f}, {440.0f, 350.0f}};
    Rub(left);
    const float afterFirst = FoldValue();
    EXPECT_NEAR(afterFirst, Heights(300.0f) / dye::FoldStation::kFoldDistance, 1e-5f);
    MoveTo({300.0f, 900.0f});
    EXPECT_FLOAT_EQ(FoldValue(), afterFirst) << "a lifted finger does not fold";
    Rub(right);
    EXPECT_NEAR(FoldValue(), Heights(600.0f) / dye::FoldStation::kFoldDistance, 1e-5f);
}

struct PressCase {
    const char* name;
    glm::vec2 at;
};

class FoldPressTest : public FoldPhaseTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(FoldPressTest, APressThatDoesNotCountFoldsNothing) {
    // The safe area ends at y = 900 while the bar is pressed at y = 820. The bar case is thus
    // inside the safe area and only the bar can turn it down; the other case, at y = 930, tests
    // the safe area alone.
    safeArea->SafeArea = {0.0f, 0.0f, kScreen.x, 900.0f};
    // Where the fold bar lies, 280 of 1920 reference units from the top.
    ASSERT_NE(events->Raycast({270.0f, kScreen.y - 140.0f}), nullptr) << "the bar catches the pointer";
    const glm::vec2 at = GetParam().at;
    // The finger moves 400 pixels after the press and leaves the refused spot at once. The fold
    // must still stay at zero, so it is the place of the press that decides, not where the finger
    // goes later.
    Rub({at, at + glm::vec2(0.0f, -200.0f), at + glm::vec2(-200.0f, -200.0f)});
    EXPECT_EQ(FoldValue(), 0.0f);
    EXPECT_FALSE(fold->FoldTool->FoldingSound->IsPlaying());
    EXPECT_FALSE(dye::HapticManager::Instance(scene)->IsPlayingContinuous());
}

INSTANTIATE_TEST_SUITE_P(Presses, FoldPressTest,
                         ::testing::Values(PressCase{"OverTheProgressBar", {270.0f, kScreen.y - 140.0f}},
                                           PressCase{"OutsideTheSafeArea", {270.0f, 930.0f}}),
                         [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

class FoldLiftTest : public FoldPhaseTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(FoldLiftTest, TheSoundAndTheBuzzLastAsLongAsTheFinger) {
    safeArea->SafeArea = {0.0f, 0.0f, kScreen.x, 900.0f};
    // The press is inside the safe area in both cases; only the last point differs. A rub that
    // began well has to survive leaving the area, and a lift out there must end it like any other.
    Rub({{270.0f, 300.0f}, {270.0f, 400.0f}, GetParam().at}, false);
    EXPECT_TRUE(fold->FoldTool->FoldingSound->IsPlaying());
    const dye::HapticManager& haptics = *dye::HapticManager::Instance(scene);
    EXPECT_TRUE(haptics.IsPlayingContinuous());
    EXPECT_FLOAT_EQ(haptics.ContinuousDelay(), 200.0f);
    // The count is taken as a difference, because pulses from the rub itself are already in the
    // trace.
    const int buzzes = TraceCount("haptic");
    Frames(30);
    EXPECT_GE(TraceCount("haptic") - buzzes, 2) << "pulses every 200 ms while held";

    Release(GetParam().at);
    EXPECT_FALSE(fold->FoldTool->FoldingSound->IsPlaying());
    EXPECT_FALSE(haptics.IsPlayingContinuous());
    const float folded = FoldValue();
    MoveTo({100.0f, 100.0f});
    EXPECT_FLOAT_EQ(FoldValue(), folded) << "the lift ended the rub";
}

INSTANTIATE_TEST_SUITE_P(Lifts, FoldLiftTest,
                         ::testing::Values(PressCase{"InsideTheSafeArea", {270.0f, 600.0f}},
                                           PressCase{"OutsideTheSafeArea", {270.0f, 930.0f}}),
                         [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(FoldPhaseTest, ATapWithinOneFrameLeavesNoSoundOrBuzzBehind) {
    // Down and up are sent straight to the input with no frame between them, so the phase meets
    // both in the same frame. Sound or buzz started by the press would otherwise have no later
    // lift to stop it.
    scene.GetInput().PointerDown({270.0f, 400.0f});
    scene.GetInput().PointerUp({270.0f, 400.0f});
    Frames();
    EXPECT_FALSE(fold->FoldTool->FoldingSound->IsPlaying());
    EXPECT_FALSE(dye::HapticManager::Instance(scene)->IsPlayingContinuous());
    MoveTo({270.0f, 800.0f});
    EXPECT_EQ(FoldValue(), 0.0f);
}

struct TriggerCase {
    const char* name;
    int steps;
    bool finishes;
};

class FoldTriggerTest : public FoldPhaseTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(FoldTriggerTest, TheFinishStartsAtTheTriggerValueAndAsksForTheNextPhaseOnce) {
    // Steps of 120 pixels are 0.125 screen heights exactly, so the trigger value is met exactly.
    fold->FoldTool->FoldDistance = 1.0f;
    fold->AutomoveTriggerPercent = 0.5f;
    Path path{{270.0f, 100.0f}};
    for (int i = 1; i <= GetParam().steps; ++i) path.push_back({270.0f, 100.0f + 120.0f * static_cast<float>(i)});
    Rub(path, false);
    Frames(2);
    if (!GetParam().finishes) {
        EXPECT_FLOAT_EQ(FoldValue(), 0.375f);
        Frames(120);
        EXPECT_TRUE(ToolActive());
        EXPECT_TRUE(Current(fold));
        EXPECT_FLOAT_EQ(FoldValue(), 0.375f) << "no finish below the trigger";
        return;
    }
    EXPECT_FALSE(ToolActive()) << "the finish takes the tool away";
    EXPECT_FALSE(fold->FoldTool->FoldingSound->IsPlaying()) << "and with it the sound";
    EXPECT_FALSE(dye::HapticManager::Instance(scene)->IsPlayingContinuous()) << "and the buzz";
    // The finger was still down when the finish began. Moving and lifting it now must neither
    // disturb the fold on its way to 1 nor ask for the next phase again.
    MoveTo({270.0f, 800.0f});
    Release({270.0f, 800.0f});
    ASSERT_TRUE(RunUntil([this] { return rest->HasEnteredPhase; }));
    EXPECT_FLOAT_EQ(FoldValue(), 1.0f);
    Frames(120);
    EXPECT_TRUE(Current(rest));
    EXPECT_EQ(Entries("Rest"), 1);
    EXPECT_EQ(TraceCount("level_setup"), 1) << "a second request would have ended the level";
}

INSTANTIATE_TEST_SUITE_P(Triggers, FoldTriggerTest,
                         ::testing::Values(TriggerCase{"JustBelow", 3, false}, TriggerCase{"ExactlyAt", 4, true}),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

TEST_F(FoldPhaseTest, ARestartDuringTheFinishAsksForNoPhase) {
    // Four strokes of 800 pixels make 3200, or about 3.3 screen heights, to carry the fold past
    // the trigger in one rub.
    Rub({{270.0f, 100.0f}, {270.0f, 900.0f}, {270.0f, 100.0f}, {270.0f, 900.0f}, {270.0f, 100.0f}});
    ASSERT_FALSE(ToolActive()) << "the finish has begun";
    Frames(3);
    controller->RestartLevel();
    EnterPhaseUnderTest();
    // The wait gives a finish left over from the old level time to show itself, either as a fold
    // that moves or as an entry into the rest phase.
    Frames(120);
    EXPECT_TRUE(Current(fold)) << "the new level waits for a new fold";
    EXPECT_TRUE(ToolActive());
    EXPECT_EQ(FoldValue(), 0.0f);
    EXPECT_EQ(Entries("Rest"), 0);
    EXPECT_EQ(TraceCount("level_setup"), 2);
}

TEST_F(FoldPhaseTest, LeavingBakesTheFoldedPoseIntoThePaintCollider) {
    EXPECT_TRUE(tutorial->FoldAnimator->GetObject().ActiveSelf()) << "the hint shows on entry";
    EXPECT_TRUE(fold->ProgressBar->ProgressHolder->ActiveSelf());
    // Above the middle of the flat shirt the ray meets the table-level cloth.
    const glm::vec2 probe(0.0f, 0.0f);
    const std::optional<eng::RaycastHit> flat = HitFromAbove(probe, dye::ShirtWardrobe::kPaintLayer);
    ASSERT_TRUE(flat);
    EXPECT_NEAR(flat->point.y, 0.05f, 1e-4f);

    Path path{{270.0f, 100.0f}};
    // The zigzag covers about 2414 pixels, some 2.5 screen heights, in each pass. The loop below
    // repeats it up to three times and stops as soon as the tool is gone.
    for (int i = 1; i <= 12; ++i) path.push_back({i % 2 ? 370.0f : 170.0f, 100.0f + 60.0f * static_cast<float>(i)});
    for (int loop = 0; loop < 3 && ToolActive(); ++loop) Rub(path);
    ASSERT_FALSE(ToolActive()) << "the rub reached the trigger";
    const std::optional<eng::RaycastHit> whileFinishing = HitFromAbove(probe, dye::ShirtWardrobe::kPaintLayer);
    ASSERT_TRUE(whileFinishing);
    EXPECT_NEAR(whileFinishing->point.y, flat->point.y, 1e-4f) << "nothing is baked before the phase leaves";

    ASSERT_TRUE(RunUntil([this] { return Current(rest); }));
    const std::optional<eng::RaycastHit> folded = HitFromAbove(probe, dye::ShirtWardrobe::kPaintLayer);
    ASSERT_TRUE(folded);
    EXPECT_GT(folded->point.y, flat->point.y + 0.01f) << "the ray now meets the top of the folded bundle";
    EXPECT_FALSE(tutorial->FoldAnimator->GetObject().ActiveSelf());
    EXPECT_FALSE(fold->ProgressBar->ProgressHolder->ActiveSelf());
}

}  // namespace
}  // namespace crafting_test
